/*
 * Runs the tutorial points one at a time and saves which tutorials are passed. The points are
 * generated when the game starts and dropped when it shuts down. In between, a poll activates the
 * first point that is triggered, and each frame updates the active one. A change of point goes
 * through `SwitchTo`, which ends the old point before it starts the next. The progress itself is a
 * set of true keys on the blackboard, from which the save section is gathered.
 */
#include "headless/tutorials/headless_tutorial_manager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "headless/host_events.h"
#include "headless/tutorials/headless_recollection_manager.h"
#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/frame_clock.h"
#include "host/engine/screen_manager.h"
#include "host/services/game.h"
#include "host/services/tutorial_keys.h"

namespace quartermile {
namespace {

constexpr std::string_view kPassedKeys[]{
    DoneKey::kBasicStep,
    DoneKey::kNitroStep,
    DoneKey::kEnsurePlayersKnowledgeStep,
    DoneKey::kBossAndBikePurchasingStep,
    DoneKey::kDailyTasksMainInfo,
    DoneKey::kDailyTasksCombo,
    DoneKey::kExtremeNitro,
    DoneKey::kSideJob,
    DoneKey::kFueling,
    DoneKey::kShop,
    DoneKey::kStarTasks,
    DoneKey::kHelmets,
    DoneKey::kTrails,
    DoneKey::kBlackMarket,
};

// The ending alone decides whether a key is saved, so a tutorial key without it would be forgotten
// after a restart.
bool IsSavedKey(std::string_view key) { return key.ends_with(" passed"); }

std::vector<std::string> GetPassedKeys(const Blackboard& blackboard) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : blackboard.GetValues()) {
        if (IsSavedKey(key) && blackboard.GetBoolValue(key)) keys.push_back(key);
    }
    return keys;
}

bool IsAnyOverlayShown() {
    return std::ranges::any_of(ScreenManager::GetInstance().GetShownLayouts(), [](const ScreenManager::Shown& shown) {
        return shown.layer == ScreenLayer::Overlay || shown.layer == ScreenLayer::TopMost;
    });
}

}  // namespace

HeadlessTutorialManager::HeadlessTutorialManager() {
    Hosted<SaveManager>().Add("tutorials", *this, SavePolicy::Always);
    blackboard.onChanged = [this](std::string_view key) {
        // Any key may be what a point waits for, so each change asks for a poll, but only a saved
        // key concerns the save.
        pollIsDue_ = true;
        if (IsSavedKey(key)) Hosted<SaveManager>().MarkChanged();
    };

    HostEvents& host = Hosted<HostEvents>();
    listeners_.Add<GameStartingEvent, &HeadlessTutorialManager::CreatePoints>(host, this);
    listeners_.Add<StateEnteringEvent, &HeadlessTutorialManager::Poll>(host, this);
    listeners_.Add<SimulateEvent, &HeadlessTutorialManager::RunFrame>(host, this);
    listeners_.Add<GameShutdownEvent, &HeadlessTutorialManager::DropPoints>(Game::GetInstance(), this);
}

void HeadlessTutorialManager::SetActivePoint(std::string_view id) {
    // The empty id ends the active point without a successor, and also lifts the deferral of a
    // point that never became active.
    if (id.empty()) return SwitchTo(nullptr);
    const auto point = std::ranges::find(points_, id, &TutorialPoint::GetID);
    if (point == points_.end()) AssertionFailed(Format("there is no tutorial point \"%s\"", id));
    SwitchTo(point->get());
}

void HeadlessTutorialManager::SaveProgress() { Hosted<SaveManager>().Flush(); }

bool HeadlessTutorialManager::IsLeadingThePlayer() const {
    if (!activePoint_) return false;
    const bool inFirstTimeStep = !Hosted<SaveManager>().IsProfileSavingEnabled();
    return inFirstTimeStep || Hosted<HeadlessRecollectionManager>().IsReplaying() || IsAnyOverlayShown();
}

void HeadlessTutorialManager::SkipAll() {
    for (const std::string_view key : kPassedKeys) blackboard.SetBoolValue(key, true);
}

void HeadlessTutorialManager::CreatePoints() { points_ = ScriptTutorialPointGenerator::GetInstance().Generate(); }

void HeadlessTutorialManager::DropPoints() {
    // Both raw pointers can refer to objects that `points_` owns, so they are cleared before those
    // go.
    activePoint_ = nullptr;
    deferredPoint_ = nullptr;
    points_.clear();
}

void HeadlessTutorialManager::Poll() {
    // Returns before the flag is cleared, so a poll that falls due under an active point waits
    // until that point has ended.
    if (activePoint_) return;
    pollIsDue_ = false;
    // The search stops at the first match, so the order of the points is their priority.
    const auto triggered = std::ranges::find_if(
        points_, [this](const auto& point) { return point.get() != deferredPoint_ && point->IsTriggered(); });
    if (triggered == points_.end()) return;

    // Set before `Activate`, since a point that announces itself during that call reaches
    // `SwitchTo`, which clears the deferral. Set afterwards, it would keep the point out of later
    // polls.
    deferredPoint_ = triggered->get();
    (*triggered)->Activate();
}

void HeadlessTutorialManager::RunFrame() {
    if (pollIsDue_) Poll();
    if (activePoint_) activePoint_->Update(RealFrameTime());
}

void HeadlessTutorialManager::SwitchTo(TutorialPoint* next) {
    deferredPoint_ = nullptr;
    pollIsDue_ = true;
    // The member is emptied before `Destroy` runs, so code called from there finds no active point
    // instead of one that is half gone.
    if (TutorialPoint* ended = std::exchange(activePoint_, nullptr)) ended->Destroy();
    // Assigned before `Init`, so that a point which hands over to another one from there is itself
    // ended properly.
    activePoint_ = next;
    if (next) next->Init();
}

void HeadlessTutorialManager::Reset() {
    // Walks a separate list of keys, because erasing while iterating over the blackboard's own
    // values could break the iteration.
    for (const std::string& key : GetPassedKeys(blackboard)) blackboard.Erase(key);
}

// Only adds keys; removing those of an earlier game is the part of `Reset`.
void HeadlessTutorialManager::Load(const DataReader& data) {
    for (const DataReader& key : data.Items()) {
        if (!IsSavedKey(key.String())) key.Fail("expected the key of a passed tutorial");
        blackboard.SetBoolValue(key.String(), true);
    }
}

Json HeadlessTutorialManager::Save() const { return GetPassedKeys(blackboard); }

}  // namespace quartermile
