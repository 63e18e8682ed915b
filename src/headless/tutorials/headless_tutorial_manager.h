#pragma once

#include "headless/saves/save_manager.h"
#include "host/engine/events.h"
#include "host/services/tutorial_point.h"

namespace quartermile {

/// Polls the points while none is active: between a state's `onEnter` actions and its layout, so that a point which
/// starts there sees that layout attached, and in the frame after a key has changed or a point has ended. Several
/// points log every poll, so polling in all frames would drown the log.
class HeadlessTutorialManager final : public TutorialManager, private SaveSection, private EventReceiver {
public:
    HeadlessTutorialManager();

    /// An id that no point has fails an assertion.
    void SetActivePoint(std::string_view id) override;
    void SetTutorialPointActive(TutorialPoint& point) override { SwitchTo(&point); }
    void SaveProgress() override;

    /// Empty while no point is active.
    std::string_view GetActiveId() const { return activePoint_ ? activePoint_->GetID() : std::string_view(); }
    /// A point may stay active with nothing on screen for as long as the player ignores it, as the shop's does after a
    /// declined invitation. Such a point leads nobody, and so holds nothing back.
    bool IsLeadingThePlayer() const;
    bool AllowsBackKey() const { return !IsLeadingThePlayer() || activePoint_->IsHardwareBackButtonAllowed(); }
    /// Marks every tutorial as passed.
    void SkipAll();

private:
    void CreatePoints();
    void DropPoints();
    void Poll();
    void RunFrame();
    void SwitchTo(TutorialPoint* next);

    void Reset() override;
    void Load(const DataReader& data) override;
    Json Save() const override;

    ScriptTutorialPointGenerator::Points points_;
    /// Taken up, but not yet active. It is not polled until it has announced itself or the empty id has been named.
    const TutorialPoint* deferredPoint_ = nullptr;
    bool pollIsDue_ = false;
};

}  // namespace quartermile
