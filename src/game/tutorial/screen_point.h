#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/tutorial/overlay.h"
#include "host/services/game_logic.h"
#include "host/services/tutorial_point.h"

namespace quartermile {

/// How a point tells the log what it does.
struct PointLog {
    enum class Style {
        /// "GachaTutorialPoint:OnLayoutAttached"
        Handlers,
        /// "[TUTORIAL][STEP 1] Layout attached"
        Tagged,
        Silent,
    };

    static PointLog Tagged(std::string_view tag) { return {Style::Tagged, tag}; }
    static PointLog Silent() { return {Style::Silent, {}}; }

    Style style = Style::Handlers;
    std::string_view tag;
};

/// A point that steers one screen: it waits for a game state, takes the first screen attached after that, and cleans
/// up when that screen goes, which is mostly after the point has handed over.
class ScreenPoint : public TutorialPoint {
public:
    ScreenPoint(TutorialManager& owner, std::string id, PointLog log = {});

    std::string_view GetID() const final { return id_; }
    void Init() final;
    /// Drops every listener of the point but the one for its screen's detach.
    void Destroy() final;

protected:
    enum class Entries { First, Every };

    virtual void OnInit() = 0;
    virtual void OnStateEntered() {}
    /// `layout_` is the screen from here until after `OnLayoutDetached`.
    virtual void OnLayoutAttached() {}
    /// Runs whether the point is still active or not. The overlay is removed afterwards.
    virtual void OnLayoutDetached() {}
    virtual void OnDestroy() {}

    /// Runs `OnStateEntered` on the state's event, and takes the screen that follows.
    template <class EnteredEvent>
    void AwaitState(Entries entries = Entries::First) {
        awaitedState_.Add<EnteredEvent>(GameLogic::GetEventTarget(), [this, entries] { EnterState(entries); });
    }
    /// Takes the next screen that is attached.
    void AwaitScreen();
    /// For a screen that is attached already.
    void TakeScreen(LayoutPtr screen);
    /// The root widget of the screen, which must have been taken.
    Widget& Screen() const;

    /// Calls `handler` on the button's next release; all else that the point heard from that button ends there too.
    void OnceReleased(Widget& button, std::function<void()> handler);

    /// Each writes only in its own style.
    void LogHandler(std::string_view handler) const;
    void LogTagged(std::string_view text) const;
    bool WritesLog() const { return log_.style != PointLog::Style::Silent; }

    LayoutPtr layout_;
    TutorialOverlay overlay_;
    /// Emptied by `Destroy`.
    ListenerGroup listeners_;

private:
    void EnterState(Entries entries);
    void OnScreenAttached(const ScreenAttachedEvent& event);
    void OnScreenDetached(const ScreenDetachedEvent& event);

    const std::string id_;
    const PointLog log_;
    ListenerGroup awaitedState_;
    ListenerGroup awaitedDetach_;
};

}  // namespace quartermile
