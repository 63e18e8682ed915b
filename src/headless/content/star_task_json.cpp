/*
 * Checks star tasks against the limits of their card and against the items of the game data.
 * AddItemEntities must run before CheckStarTask, since it puts one entity for each bike, helmet
 * and trail into the ProjectDatabase, and CheckItemPath looks there for the items that a
 * requirement names. FindStarTaskEntity resolves a path within the star-task file itself and does
 * not use the database.
 */
#include "headless/content/star_task_json.h"

#include <set>
#include <string>

#include "host/engine/content_error.h"
#include "host/engine/format.h"
#include "host/engine/project_database.h"
#include "host/services/game_data.h"
#include "host/services/reward_names.h"
#include "host/services/upgrades.h"

namespace quartermile {
namespace {

constexpr std::size_t kMostObjectives = 1;
constexpr std::size_t kMostRequirements = 3;
constexpr float kLongestTime = 600;
constexpr float kHighestSpeed = 1000;

void AddItemEntity(std::string_view folder, const std::string& idParameter, const std::string& id) {
    const std::string path = Format("/%s/%s", folder, id);
    // The entity holds nothing but the item's id, under a parameter that differs by kind. Add
    // refuses a path that is already taken, which would otherwise leave the item without an entity
    // of its own.
    if (!ProjectDatabase::GetInstance().Add(path, Definition(path, {{idParameter, id}}))) {
        throw ContentError(Format("data/definitions: an entity has the name of the item \"%s\"", id));
    }
}

void CheckItemPath(const DataReader& path, std::string_view idParameter) {
    const Definition* entity = ProjectDatabase::GetInstance().FindEntityByPath(path.String());
    // Asking for the id parameter keeps the kinds apart: the path of a helmet leads to an entity,
    // but one without "bikeId", so it fails as a "BikeId".
    if (!entity || !entity->Has(idParameter)) path.Fail(Format("there is no such item as \"%s\"", path.String()));
}

void CheckParameters(const DataReader& entry) {
    entry["ID"].String();
    // Apart from "ID", a parameter is checked only if it is there, and a name that is not listed
    // here passes unread.
    for (const auto& [name, value] : entry.Members()) {
        if (name == "ExecutionCount") value.Int();
        if (name == "Time") value.Float(0, kLongestTime);
        if (name == "SpeedKmH") value.Float(0, kHighestSpeed);
        if (name == "UpgradeLevel") value.Int(0, ToInt(upgrades::Level::Level6));
        if (name == "SubsystemType") value.Named<upgrades::Subsystem>(kSubsystemNames);
        if (name == "BikeId") CheckItemPath(value, "bikeId");
        if (name == "Helmet") CheckItemPath(value, "helmetId");
        if (name == "NitroEffectCollection") CheckItemPath(value, "nitroEffectId");
    }
}

void CheckEntries(const DataReader& list, std::size_t mostEntries) {
    const std::vector<DataReader> entries = list.Items();
    if (entries.size() > mostEntries) list.Fail(Format("a card has room for no more than %d", mostEntries));
    for (const DataReader& entry : entries) CheckParameters(entry);
}

/// Two requirements that name different items of one kind could never hold together.
void CheckOneItem(const DataReader& requirements, std::string_view parameter) {
    std::set<std::string> named;
    for (const DataReader& requirement : requirements.Items()) {
        const std::optional<DataReader> path = requirement.Find(parameter);
        if (path) named.insert(path->String());
        // The set can only grow past one in a turn that has just inserted a path, so `path` holds
        // a value here. The same bike named twice is one entry and passes; a second, different
        // bike fails at its own requirement.
        if (named.size() > 1) path->Fail("an earlier requirement of the task asks for another");
    }
}

}  // namespace

DataReader FindStarTaskEntity(const DataReader& file, const DataReader& path) {
    const std::optional<DataReader> entity = file.Find(path.String());
    // The error is put on the reference, not on the file that lacks the entity, as the place to
    // look at is where the path was written.
    if (!entity) path.Fail(Format("%s has no entity \"%s\"", kStarTasksFile, path.String()));
    return *entity;
}

void AddItemEntities() {
    const GameData& data = GameData::GetInstance();
    for (const BikeData& bike : data.GetBikes()) AddItemEntity("bikes", "bikeId", bike.bikeId);
    for (const HelmetData& helmet : data.GetHelmets()) AddItemEntity("helmets", "helmetId", helmet.helmetId);
    for (const NitroEffectData& trail : data.GetNitroEffects()) {
        AddItemEntity("trails", "nitroEffectId", trail.nitroEffectId);
    }
}

void CheckStarTask(const DataReader& task) {
    task["Rank"].Int(1);
    CheckEntries(task["Objectives"], kMostObjectives);
    CheckEntries(task["Requirements"], kMostRequirements);
    // Each kind is compared by itself, so a task may ask for a bike and a helmet together.
    // CheckEntries has run by now, so the paths compared lead to items that exist.
    for (const char* item : {"BikeId", "Helmet", "NitroEffectCollection"}) CheckOneItem(task["Requirements"], item);
}

}  // namespace quartermile
