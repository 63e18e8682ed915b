/*
 * Checks the achievement definitions at construction, then keeps two views of the player's
 * progress: the live achievements and `savings_`, from which the save is written. A load or reset
 * replaces the savings and rebuilds the achievements from them; a change in an achievement flows
 * back into its saving and marks the save as changed. Nothing is built before the game-starting
 * event, so savings loaded earlier wait until then.
 */
#include "headless/rewards/headless_achievement_manager.h"

#include <algorithm>
#include <array>
#include <optional>

#include <nlohmann/json.hpp>

#include "headless/content/content_folder.h"
#include "headless/content/item_json.h"
#include "host/engine/format.h"

namespace quartermile {
namespace {

constexpr std::array<std::string_view, 3> kStatusNames{"InProgress", "Completed", "Claimed"};

void CheckDefinition(const DataReader& achievement) {
    CheckLabelKey(achievement["Name"]);
    CheckLabelKey(achievement["Description"]);
    achievement["Icon"].String();

    const std::vector<DataReader> levels = achievement["Levels"].Items();
    // Levels count from 0, so there is one more of them than the number of the final level.
    constexpr int kRecordCount = Achievement::kFinalLevel + 1;
    if (levels.size() != kRecordCount) achievement["Levels"].Fail(Format("expected %d levels", kRecordCount));
    // A level that ends where the one before it ended would be reached with it, and paid with it.
    const bool falls = levels[0]["End"].Int() < levels[0]["Start"].Int();
    std::optional<int> endBefore;
    for (const DataReader& level : levels) {
        const int end = level["End"].Int();
        // An empty level would count as a time, and be reached at once.
        if (level["Start"].Int() == end) level["End"].Fail("expected another value than Start");
        // The first level has nothing before it and skips this check.
        if (endBefore && (falls ? end >= *endBefore : end <= *endBefore)) {
            level["End"].Fail(Format("expected a value %s the End of the level before", falls ? "below" : "above"));
        }
        endBefore = end;
        // Read only so that a missing or malformed number fails here.
        level["Coins"].Int();
    }
}

/// A level that needs more seasons than the career has could never be reached.
void CheckSeasonsSuffice(const DataReader& achievement, int seasonsCount) {
    for (const DataReader& level : achievement["Levels"].Items()) {
        const DataReader end = level["End"];
        if (end.Int() > seasonsCount) end.Fail(Format("the career has only %d seasons", seasonsCount));
    }
}

}  // namespace

HeadlessAchievementManager::HeadlessAchievementManager(const ContentFolder& content) {
    const int seasonsCount = static_cast<int>(content.Read("data/career.json")["seasons"].Items(1).size());
    for (const auto& [path, achievement] : content.Read("data/definitions/achievements.json").Members()) {
        CheckDefinition(achievement);
        // Only this kind is measured in seasons, so only its ends are held against the length of
        // the career.
        if (path.ends_with("/CompleteSeason")) CheckSeasonsSuffice(achievement, seasonsCount);
    }
    Hosted<SaveManager>().Add("achievements", *this);
    listeners_.Add<GameStartingEvent>(Hosted<HostEvents>(), [this] {
        // Set before the call, as `Rebuild` returns at once without it.
        logicIsLoaded_ = true;
        Rebuild();
    });
}

void HeadlessAchievementManager::Reset() {
    savings_.clear();
    Rebuild();
}

void HeadlessAchievementManager::Load(const DataReader& data) {
    savings_.clear();
    for (const DataReader& entry : data.Items()) {
        const std::string id = entry["id"].String();
        // `Record` finds an entry by its id and would update only the first of two.
        if (std::ranges::count(savings_, id, &AchievementSaving::id) > 0) entry["id"].Fail("is saved twice");
        savings_.push_back({id, entry["status"].Named<AchievementStatus>(kStatusNames), entry["value"].Int(),
                            entry["level"].Int(0, Achievement::kFinalLevel)});
    }
    Rebuild();
}

Json HeadlessAchievementManager::Save() const {
    Json entries = Json::array();
    for (const AchievementSaving& saving : savings_) {
        entries.push_back({{"id", saving.id},
                           {"status", NameOf(saving.status, kStatusNames)},
                           {"value", saving.currentValue},
                           {"level", saving.currentLevel}});
    }
    return entries;
}

void HeadlessAchievementManager::Rebuild() {
    if (!logicIsLoaded_) return;
    const ScriptAchievementGenerator& generator = ScriptAchievementGenerator::GetInstance();
    // Without savings the generator starts afresh; otherwise it takes up the saved progress.
    achievements_.Replace(savings_.empty() ? generator.Generate() : generator.Generate(savings_));

    for (const auto& achievement : achievements_.Get()) {
        // Gives a new achievement its entry at once. This does not mark the save as changed, since
        // the player has done nothing yet.
        Record(*achievement);
        // A plain pointer is enough, as the callback is stored in the very achievement that it
        // points to.
        achievement->onChanged = [this, changed = achievement.get()] {
            Record(*changed);
            Hosted<SaveManager>().MarkChanged();
        };
    }
}

void HeadlessAchievementManager::Record(const Achievement& achievement) {
    auto entry = std::ranges::find(savings_, achievement.id, &AchievementSaving::id);
    // Adds a blank entry at the end and points to it, so that the assignment below serves new and
    // known ids alike.
    if (entry == savings_.end()) entry = savings_.emplace(entry);
    *entry = {achievement.id, achievement.GetStatus(), achievement.GetCurrentValue(), achievement.GetCurrentLevel()};
}

}  // namespace quartermile
