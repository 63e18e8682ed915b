/*
 * Carries a tutorial point through the life of one screen. A state event, or a direct call, leads
 * to a wait for the next attached screen; taking that screen stores its layout, starts the watch
 * for its detach and runs the subclass hook. The matching detach removes the overlay and lets the
 * layout go. Separate listener groups hold the state, the detach and the rest, so that one can be
 * emptied while the others go on.
 */
#include "game/tutorial/screen_point.h"

#include "host/engine/log.h"
#include "host/engine/widgets/controls.h"
#include "host/services/game.h"

namespace quartermile {

ScreenPoint::ScreenPoint(TutorialManager& owner, std::string id, PointLog log)
    : TutorialPoint(owner), id_(std::move(id)), log_(log) {}

void ScreenPoint::Init() {
    LogHandler("Init");
    LogTagged("Init");
    OnInit();
}

void ScreenPoint::Destroy() {
    LogHandler("Destroy");
    LogTagged("Destroy");
    awaitedState_.Clear();
    listeners_.Clear();
    OnDestroy();
}

void ScreenPoint::AwaitScreen() { listeners_.Add<&ScreenPoint::OnScreenAttached>(Game::GetInstance(), this); }

void ScreenPoint::TakeScreen(LayoutPtr screen) {
    Assert(screen != nullptr, "a tutorial point was given no screen");
    LogHandler("OnLayoutAttached");
    LogTagged("Layout attached");
    layout_ = std::move(screen);
    awaitedDetach_.Add<&ScreenPoint::OnScreenDetached>(Game::GetInstance(), this);
    OnLayoutAttached();
}

Widget& ScreenPoint::Screen() const {
    Assert(layout_ != nullptr, "the tutorial point has no screen");
    return *layout_->GetRoot();
}

void ScreenPoint::OnceReleased(Widget& button, std::function<void()> handler) {
    listeners_.Add<ButtonBoxReleasedEvent>(button, [this, &button, call = std::move(handler)] {
        // Done before the handler runs, so that a listener which the handler adds to the same
        // button stays.
        listeners_.RemoveFrom(button);
        call();
    });
}

void ScreenPoint::LogHandler(std::string_view handler) const {
    if (log_.style == PointLog::Style::Handlers) WriteLog("%s:%s", id_, handler);
}

void ScreenPoint::LogTagged(std::string_view text) const {
    if (log_.style == PointLog::Style::Tagged) WriteLog("%s %s", log_.tag, text);
}

void ScreenPoint::EnterState(Entries entries) {
    // The whole group is emptied: with `First`, the first event also ends the wait for any other
    // state the point asked for.
    if (entries == Entries::First) awaitedState_.Clear();
    // Waits before the hook runs, so that a screen attached from within the hook is not missed.
    AwaitScreen();
    OnStateEntered();
}

void ScreenPoint::OnScreenAttached(const ScreenAttachedEvent& event) {
    // Removed before the screen is taken, so that `OnLayoutAttached` can itself call `AwaitScreen`
    // without losing the new wait.
    listeners_.Remove<&ScreenPoint::OnScreenAttached>(Game::GetInstance(), this);
    TakeScreen(event.layout);
}

void ScreenPoint::OnScreenDetached(const ScreenDetachedEvent& event) {
    LogTagged("Layout detached");
    // Other screens detach too while this one is up. They are told apart by layout name, not by
    // identity.
    if (!event.layout || event.layout->layout_name != layout_->layout_name) return;

    LogHandler("OnLayoutDetached");
    awaitedDetach_.Clear();
    OnLayoutDetached();
    overlay_.Remove();
    layout_.reset();
}

}  // namespace quartermile
