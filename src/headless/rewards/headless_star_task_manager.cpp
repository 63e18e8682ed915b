/*
 * Builds the star tasks of every season, follows the one being raced, and counts its star when it
 * is won. The constructor checks the definitions and keeps their tracks and raw data; the
 * game-starting event then builds the sets from them. During a star-task race `racedTask_` is set
 * and its objectives listen to the reward events; clearing the level undoes both. Outside such a
 * race it is null, which the handlers and the state machine's condition rely on.
 */
#include "headless/rewards/headless_star_task_manager.h"

#include "headless/content/content_folder.h"
#include "headless/content/star_task_json.h"
#include "headless/content/track_json.h"
#include "headless/data/headless_career_data.h"
#include "headless/profile/headless_profile_manager.h"
#include "headless/states/state_machine.h"
#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/project_database.h"
#include "host/services/cheat_params.h"
#include "host/services/game_session.h"

namespace quartermile {
namespace {

/// The logic leaves out an entry whose "ID" names none of its kinds, which would drop a condition from the card unseen.
template <class Built>
void CheckKindsFound(const DataReader& entries, const Built& built, std::string_view family) {
    // Walks both lists in step, so it needs the built ones in the order of the entries. For
    // entries A, B, C and built A, C, the walk matches A, then finds C where B should be, and
    // fails at B.
    auto next = built.begin();
    for (const DataReader& entry : entries.Items()) {
        const DataReader id = entry["ID"];
        if (next != built.end() && (*next)->id == id.String()) {
            ++next;
        } else {
            id.Fail(Format("there is no kind of %s \"%s\"", family, id.String()));
        }
    }
}

}  // namespace

HeadlessStarTaskManager::HeadlessStarTaskManager(const ContentFolder& content) {
    AddItemEntities();
    const DataReader file = content.Read(kStarTasksFile);
    const ProjectDatabase& database = ProjectDatabase::GetInstance();
    for (const auto& [path, entity] : file.Members()) {
        const std::vector<DataReader> tasks = entity.OptionalItems("Tasks");
        for (std::size_t index = 0; index < tasks.size(); ++index) {
            const DataReader& task = tasks[index];
            CheckStarTask(task);
            const DataReader track = FindStarTaskEntity(file, task["Track"]);
            track.AllowOnly({"length", "fuel", "opponents"});
            // Keyed by the entity, so tasks that name the same track share one entry.
            tracks_[database.FindEntityByPath(task["Track"].String())] = ReadTrack(track, TrackType::StarTask);
            // The key is the address of the definition in the database. `BuildSets` looks it up by
            // the same address, so the definitions must not be moved or copied in between.
            taskData_.emplace(&database.FindEntityByPath(path)->GetArray("Tasks")[index], task);
        }
    }

    HostEvents& events = Hosted<HostEvents>();
    listeners_.Add<GameStartingEvent, &HeadlessStarTaskManager::BuildSets>(events, this);
    listeners_.Add<&HeadlessStarTaskManager::OnLevelBuilding>(events, this);
    listeners_.Add<LevelClearingEvent, &HeadlessStarTaskManager::OnLevelClearing>(events, this);
    listeners_.Add<RaceDecidedEvent, &HeadlessStarTaskManager::OnRaceDecided>(events, this);
    Hosted<StateMachine>().AddCondition("starTaskRace", [this] { return racedTask_ != nullptr; });
}

const StarTaskSet& HeadlessStarTaskManager::GetSet(int seasonIndex) const {
    // Before the sets are built every index fails here.
    Assert(seasonIndex >= 0 && seasonIndex < std::ssize(sets_), "there is no such season");
    return sets_[seasonIndex];
}

void HeadlessStarTaskManager::BuildSets() {
    auto& career = Hosted<HeadlessCareerData>();
    for (int index = 0; index < career.GetSeasonsCount(); ++index) {
        const SeasonRules& rules = career.GetSeasonRules(index);
        StarTaskSet& set = sets_.emplace_back(StarTaskSetGenerator::GetInstance().Generate(*rules.starTaskSet));
        set.SetRewards(rules.starRewards);
        // The tasks of a slot stand in the order of their definitions.
        PerStarTaskSlot<std::size_t> placed{};
        // `placed` counts the tasks met so far in each slot. If three definitions are for the
        // slots A, B and A, they take the first of A, the first of B and the second of A.
        for (const Definition& definition : rules.starTaskSet->GetArray("Tasks")) {
            const auto slot = definition.GetNamed<StarTaskSlot>("Slot", kStarTaskSlotNames);
            const std::vector<StarTaskPtr>& tasks = set.GetTasks(slot);
            // Fewer tasks than definitions means that one was dropped; without this check the
            // index would run past the end.
            Assert(placed[slot] < tasks.size(), Format("%s: a task was left out of its set", definition.GetPlace()));
            StarTask& task = *tasks[placed[slot]++];
            task.track = tracks_.at(&task.trackEntity);
            // Comes after the assignment of the whole track, which would overwrite it. The file is
            // that of the season's side job.
            task.track.tovraFile = career.GetSeason(index).sideJobTrack.tovraFile;
            task.rank = definition.GetInt("Rank");

            const DataReader& data = taskData_.at(&definition);
            CheckKindsFound(data["Objectives"], task.GetObjectives(), "objective");
            CheckKindsFound(data["Requirements"], task.GetRequirements(), "requirement");
        }
    }
}

void HeadlessStarTaskManager::OnLevelBuilding(const LevelBuildingEvent& event) {
    // Done for every kind of level, before the return below, so the setting never carries over
    // from one level to the next.
    Cheats::CheatParams::GetInstance().Helper.StarTaskForced = false;
    if (event.levelType != ZD_Type::Game || CurrentRaceInfo().levelInfo.type != TrackType::StarTask) return;

    racedTask_ = Session().currentStarTask;
    Assert(racedTask_ != nullptr, "a star-task race was started without a star task");
    for (const auto& objective : racedTask_->GetObjectives()) {
        // Cleared before it listens, so progress from an earlier try does not count in this race.
        objective->Reset();
        objective->Subscribe(Hosted<RewardEvents>());
    }
}

void HeadlessStarTaskManager::OnLevelClearing() {
    if (!racedTask_) return;
    // Must happen while `racedTask_` still holds the task, as it is the way to the objectives that
    // were subscribed.
    for (const auto& objective : racedTask_->GetObjectives()) objective->Unsubscribe(Hosted<RewardEvents>());
    racedTask_.reset();
}

void HeadlessStarTaskManager::OnRaceDecided() {
    // A win alone is not enough: the task must be completed as well.
    if (!racedTask_ || !Race().DidPlayerWin() || !racedTask_->IsCompleted()) return;

    // The set-up of a star-task race names no season.
    for (int index = 0; index < std::ssize(sets_); ++index) {
        // So each season is asked for its current task in this slot, and the one that holds the
        // raced task gets the star. The tasks are compared by identity, not by content.
        if (Profile().GetSeason(index).GetStarTask().GetActualTask(racedTask_->slot) != racedTask_) continue;
        SeasonTally tally = HostedProfile().GetSeasonTally(index);
        ++tally.stars[racedTask_->slot];
        // `tally` is a copy, so the added star counts only once it is written back.
        HostedProfile().SetSeasonTally(index, tally);
    }
}

}  // namespace quartermile
