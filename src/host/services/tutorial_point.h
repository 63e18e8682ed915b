#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "host/services/tutorial_manager.h"

namespace quartermile {

/// One stage of a tutorial. It is made once, lives for the whole run and may be active any number of times, each time
/// from an `Init` to a `Destroy`.
class TutorialPoint {
public:
    explicit TutorialPoint(TutorialManager& owner) : manager(owner) {}
    TutorialPoint(const TutorialPoint&) = delete;
    TutorialPoint& operator=(const TutorialPoint&) = delete;
    virtual ~TutorialPoint() = default;

    virtual std::string_view GetID() const = 0;
    /// Whether it should start by itself. Asked while no point is active, at least whenever the situation has changed.
    virtual bool IsTriggered() { return false; }
    /// Follows a true `IsTriggered`. An override may put the activation off; it is not polled meanwhile.
    virtual void Activate() { manager.SetTutorialPointActive(*this); }
    virtual void Init() = 0;
    /// Every frame unless the game is paused, with real seconds: the time scale has no part in them.
    virtual void Update(float /*dt*/) {}
    virtual void Destroy() = 0;

    bool IsHardwareBackButtonAllowed() const { return backButtonAllowed_; }

    TutorialManager& manager;
    /// Whether the point holds the race frozen.
    bool isPaused = false;

protected:
    /// Without this the Back key does nothing while the point is active.
    void AllowHardwareBackButton() { backButtonAllowed_ = true; }

private:
    bool backButtonAllowed_ = false;
};

/// Takes the logic's builder of the points.
class ScriptTutorialPointGenerator final : public Service<ScriptTutorialPointGenerator> {
public:
    /// In the order in which they are polled.
    using Points = std::vector<std::unique_ptr<TutorialPoint>>;

    void SetFactory(std::function<Points()> factory) { factory_ = std::move(factory); }
    Points Generate() const { return factory_(); }

private:
    std::function<Points()> factory_;
};

}  // namespace quartermile
