#include "headless/tutorials/headless_tutorial_manager.h"

#include <nlohmann/json.hpp>

namespace quartermile {
namespace {

constexpr std::string_view kPassedKeys[]{
    "Basic FTUE step passed",
    "Nitro FTUE step passed",
    "EnsurePlayersKnowledge FTUE step passed",
    "BossAndBikePurchasing FTUE step passed",
    "DailyTasks main info tutorial passed",
    "DailyTasks combo tutorial passed",
    "ExtremeNitro tutorial passed",
    "SideJob tutorial passed",
    "Fueling tutorial passed",
    "Shop tutorial passed",
    "StarTasks tutorial passed",
    "Helmets tutorial passed",
    "Trails tutorial passed",
    "BlackMarket tutorial passed",
};

bool IsSavedKey(std::string_view key) { return key.ends_with(" passed"); }

std::vector<std::string> GetPassedKeys(const Blackboard& blackboard) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : blackboard.GetValues()) {
        if (IsSavedKey(key) && blackboard.GetBoolValue(key)) keys.push_back(key);
    }
    return keys;
}

}  // namespace

HeadlessTutorialManager::HeadlessTutorialManager() {
    Hosted<SaveManager>().Add("tutorials", *this, SavePolicy::Always);
    blackboard.onChanged = [](std::string_view key) {
        if (IsSavedKey(key)) Hosted<SaveManager>().MarkChanged();
    };
}

void HeadlessTutorialManager::SaveProgress() { Hosted<SaveManager>().Flush(); }

void HeadlessTutorialManager::SkipAll() {
    for (const std::string_view key : kPassedKeys) blackboard.SetBoolValue(key, true);
}

void HeadlessTutorialManager::Reset() {
    for (const std::string& key : GetPassedKeys(blackboard)) blackboard.Erase(key);
}

void HeadlessTutorialManager::Load(const DataReader& data) {
    for (const DataReader& key : data.Items()) {
        if (!IsSavedKey(key.String())) key.Fail("expected the key of a passed tutorial");
        blackboard.SetBoolValue(key.String(), true);
    }
}

Json HeadlessTutorialManager::Save() const { return GetPassedKeys(blackboard); }

}  // namespace quartermile
