/*
 * Runs the state graph as a stack of active states, with a screen at the bottom and popups above
 * it. Triggers and button releases are merely queued; `Settle` picks one move from the queue,
 * makes it, and repeats until nothing is waiting, since actions may queue more. Actions and
 * conditions must be added before `Start`, which checks that the names in the graph are known;
 * later lookups rely on that and do not test again.
 */
#include "headless/states/state_machine.h"

#include <algorithm>

#include "headless/content/content_folder.h"
#include "headless/host_events.h"
#include "headless/level_loader.h"
#include "headless/states/graph_buttons.h"
#include "headless/states/graph_needs.h"
#include "host/engine/content_error.h"
#include "host/engine/layout_registry.h"
#include "host/engine/log.h"
#include "host/engine/screen_manager.h"
#include "host/engine/touch_input.h"
#include "host/services/game.h"

namespace quartermile {
namespace {

/// More moves than this in one go mean that states are sending each other round in a circle.
constexpr int kMostMovesAtOnce = 64;

template <class E>
void Announce() {
    GameLogic::GetEventTarget().Dispatch(E{});
}

// Strips one leading "!", so "!ready" and "ready" look up the same condition.
std::string_view WithoutNegation(std::string_view condition) {
    return condition.starts_with('!') ? condition.substr(1) : condition;
}

}  // namespace

StateMachine::StateMachine(const ContentFolder& content) : graph_(content), layoutsFolder_(content.PathOf("layouts")) {
    AddAction("EnteredActionPhaseEvent", Announce<EnteredActionPhaseEvent>);
    AddAction("EnteredBikeUnlockPopUpEvent", Announce<EnteredBikeUnlockPopUpEvent>);
    AddAction("EnteredBlueprintPopUpEvent", Announce<EnteredBlueprintPopUpEvent>);
    AddAction("EnteredCardsPopUpEvent", Announce<EnteredCardsPopUpEvent>);
    AddAction("EnteredCareerEvent", Announce<EnteredCareerEvent>);
    AddAction("EnteredGarageEvent", Announce<EnteredGarageEvent>);
    AddAction("EnteredRaceResultEvent", Announce<EnteredRaceResultEvent>);
    AddAction("EnteredUpgradesEvent", Announce<EnteredUpgradesEvent>);
}

void StateMachine::AddAction(std::string name, std::function<void()> action) {
    Assert(actions_.emplace(std::move(name), std::move(action)).second, "an action of this name exists");
}

void StateMachine::AddCondition(std::string name, std::function<bool()> condition) {
    Assert(conditions_.emplace(std::move(name), std::move(condition)).second, "a condition of this name exists");
}

// The checks come before the first state is entered, because `Run` and `Fits` use what they find
// without testing it. `Settle` then handles whatever entering has queued.
void StateMachine::Start() {
    CheckNames();
    CheckGraphNeeds(graph_);
    CheckBoundButtons(graph_, layoutsFolder_);
    Enter(*graph_.start, false);
    Settle();
}

// Leaves states from the top down, so their `onLeave` actions still run. The queues are cleared
// afterwards to discard what those actions asked for.
void StateMachine::Stop() {
    while (!stack_.empty()) LeaveTop();
    triggers_.clear();
    boundTrigger_.clear();
}

// Each round consumes the whole queue and makes at most one move. If nothing fits, the queues are
// empty all the same and the loop ends.
void StateMachine::Settle() {
    for (int moves = 0; !triggers_.empty() || !boundTrigger_.empty(); ++moves) {
        Assert(moves < kMostMovesAtOnce, "the state machine does not come to rest");
        const Choice choice = ChooseMove();
        // Cleared before the move is made, so that triggers queued by its actions survive for the
        // next round.
        triggers_.clear();
        boundTrigger_.clear();
        for (const std::string& trigger : choice.dropped) {
            WriteLog("[STATE] %s does not accept the trigger %s", GetCurrentState(), trigger);
        }
        // An earlier trigger wanted the popup closed, but a later one replaced its move. If the
        // chosen move closes a popup itself, closing here as well could take away two.
        if (choice.closesPopupFirst && !choice.move->closesPopup) ClosePopup();
        if (choice.move) Make(*choice.move);
    }
}

// Tells whether Back leads anywhere just now, and queues it if so. The move itself is made by
// `Settle`, which judges the conditions afresh.
bool StateMachine::GoBack() {
    if (stack_.empty() || !FindMove(stack_.back()->state->back, nullptr)) return false;
    boundTrigger_ = stack_.back()->state->back;
    return true;
}

// For a layout that is not tied to one state: the release is looked up in whichever state is on
// top at that moment. `ShowLayout` instead ties its buttons to the state that owns the layout.
void StateMachine::BindButtons(ScreenLayout& layout, ListenerGroup& listeners) {
    listeners.Add<ButtonBoxReleasedEvent>(layout, [this](const ButtonBoxReleasedEvent& event) {
        if (!stack_.empty()) QueueBoundMove(*stack_.back()->state, event.button->GetId());
    });
}

std::string_view StateMachine::GetCurrentState() const {
    return stack_.empty() ? std::string_view() : stack_.back()->state->name;
}

bool StateMachine::IsIn(std::string_view state) const {
    return std::ranges::any_of(stack_, [&](const auto& active) { return active->state->Matches(state); });
}

// Null also for a state that has no layout or whose layout is not yet shown.
LayoutPtr StateMachine::GetCurrentLayout() const { return stack_.empty() ? nullptr : stack_.back()->layout; }

LayoutPtr StateMachine::GetScreenLayout() const { return stack_.empty() ? nullptr : stack_.front()->layout; }

void StateMachine::QueueTrigger(std::string_view trigger) {
    if (!graph_.triggers.contains(trigger)) AssertionFailed(Format("no state knows the trigger \"%s\"", trigger));
    WriteLog("[STATE] Trigger %s", trigger);
    triggers_.emplace_back(trigger);
}

// There is room for one bound trigger, so a later release replaces an earlier one. An explicit
// binding of "back_btn" goes before the state's `back`; other unbound buttons change nothing.
void StateMachine::QueueBoundMove(const State& state, std::string_view buttonId) {
    if (const auto bound = state.buttons.find(buttonId); bound != state.buttons.end()) {
        boundTrigger_ = bound->second.trigger;
    } else if (buttonId == "back_btn") {
        boundTrigger_ = state.back;
    }
}

bool StateMachine::Fits(const Move& move, const State& state) const {
    const auto selects = [&](const std::string& selector) { return state.Matches(selector); };
    const auto holds = [&](const std::string& condition) {
        // Equal values mean failure. For "!ready", a condition that returns true gives true !=
        // true, so the move does not fit; if it returns false, it does.
        return conditions_.find(WithoutNegation(condition))->second() != condition.starts_with('!');
    };
    return (!move.to || move.to->exists) && std::ranges::any_of(move.from, selects) &&
           std::ranges::all_of(move.conditions, holds);
}

/// `pending` is where an earlier trigger of the queue leads; it is asked when no shown state accepts this one.
const Move* StateMachine::FindMove(std::string_view trigger, const State* pending) const {
    const auto moves = graph_.triggers.find(trigger);
    if (moves == graph_.triggers.end()) return nullptr;

    const auto firstFitting = [&](const State& state) -> const Move* {
        const auto move = std::ranges::find_if(moves->second, [&](const Move& each) { return Fits(each, state); });
        return move == moves->second.end() ? nullptr : &*move;
    };
    // Goes from the top of the stack down, so a popup gets the trigger first and the screen
    // beneath it may still accept what the popup does not.
    for (auto active = stack_.rbegin(); active != stack_.rend(); ++active) {
        if (const Move* move = firstFitting(*(*active)->state)) return move;
    }
    return pending ? firstFitting(*pending) : nullptr;
}

// The last queued trigger that fits wins. If the first leads to X and the second fits just X, the
// second's move is chosen, and X is neither entered nor are the first move's actions run. Changes
// nothing in the machine, so `IsAboutToLeave` can use it to look ahead.
StateMachine::Choice StateMachine::ChooseMove() const {
    Choice choice;
    for (const std::string& trigger : triggers_) {
        const Move* move = FindMove(trigger, choice.move ? choice.move->to : nullptr);
        if (!move) {
            choice.dropped.push_back(trigger);
            continue;
        }
        if (choice.move && choice.move->closesPopup) choice.closesPopupFirst = true;
        choice.move = move;
    }
    // A button or the Back key counts only if no queued trigger found a move.
    if (!choice.move) choice.move = FindMove(boundTrigger_, nullptr);
    return choice;
}

// Actions run while the old states are still active; closing and entering come after.
void StateMachine::Make(const Move& move) {
    Run(move.actions);
    if (move.closesPopup) ClosePopup();
    if (!move.to) return;

    const State& target = *move.to;
    // The target is already on the stack, so what lies above it is left. With a screen A under
    // popups P1 and P2, a move to A leaves P2, then P1, and A stays as it is unless the move
    // reenters.
    if (IsIn(target.name)) {
        while (stack_.back()->state != &target) LeaveTop();
        if (!move.reenters) return;
        LeaveTop();
    }
    while (!target.isPopup && !stack_.empty()) LeaveTop();
    Enter(target, move.reloadsLevel);
}

void StateMachine::Enter(const State& state, bool reloadLevel) {
    WriteLog("[STATE] Entering %s", state.name);
    // Pushed before anything else, so that actions and conditions run while entering already see
    // this state as current. It is held by pointer, which keeps `active` valid if the stack's
    // storage moves.
    ActiveState& active = *stack_.emplace_back(std::make_unique<ActiveState>());
    active.state = &state;

    auto& levels = Hosted<LevelLoader>();
    // A state without a level falls back on the loaded one. The next line then loads nothing,
    // unless a reload is asked for, which loads that same level again.
    const std::optional<ZD_Type> level = state.level ? state.level : levels.GetLoadedType();
    if (level && (reloadLevel || level != levels.GetLoadedType())) levels.Load(*level);

    Run(state.onEnter);
    Hosted<HostEvents>().Dispatch(StateEnteringEvent{state.name, state.isPopup, state.showsTopBar});
    // Has to follow `onEnter`, whose actions may queue the trigger that leads on. The state stays
    // on the stack without a layout, and its `onLeave` still runs when the next move leaves it.
    if (IsAboutToLeave(state)) return;

    if (!state.layout.empty()) ShowLayout(active);
    Run(state.onShown);
}

/// A screen that is only passed through, because entering it has already asked for another, is never shown.
bool StateMachine::IsAboutToLeave(const State& state) const {
    // A coming popup does not count, as it will lie over this screen, and neither does a move to
    // this same state that does not reenter it.
    const Move* next = ChooseMove().move;
    return !state.isPopup && next && next->to && !next->to->isPopup && (next->to != &state || next->reenters);
}

void StateMachine::ShowLayout(ActiveState& active) {
    const State& state = *active.state;
    active.layout = LayoutRegistry::GetInstance().CreateLayout(state.layout);
    active.buttons.Add<ButtonBoxReleasedEvent>(*active.layout, [this, &state](const ButtonBoxReleasedEvent& event) {
        QueueBoundMove(state, event.button->GetId());
    });
    ScreenManager::GetInstance().Show(active.layout, state.isPopup ? ScreenLayer::Popup : ScreenLayer::Screen);
    active.layout->DidLoad();
    Game::GetInstance().Dispatch(ScreenAttachedEvent{active.layout});
}

// Does nothing when a screen is on top, so a closing move cannot remove the screen.
void StateMachine::ClosePopup() {
    if (stack_.back()->state->isPopup) LeaveTop();
}

void StateMachine::LeaveTop() {
    const State& state = *stack_.back()->state;
    // Held here because the pop destroys the stack entry, while the detached event still needs the
    // layout.
    const LayoutPtr layout = stack_.back()->layout;
    if (!state.isPopup) TouchInput::GetInstance().CancelAll();
    if (layout) {
        layout->Unload();
        ScreenManager::GetInstance().Hide(*layout);
    }
    // Popped before the event and `onLeave`, so that both find the state no longer active.
    stack_.pop_back();
    if (layout) Game::GetInstance().Dispatch(ScreenDetachedEvent{layout});
    Run(state.onLeave);
}

void StateMachine::Run(const std::vector<std::string>& actions) {
    for (const std::string& action : actions) actions_.find(action)->second();
}

void StateMachine::CheckNames() const {
    const auto check = [](bool known, const std::string& place, std::string_view kind, std::string_view name) {
        if (!known) throw ContentError(Format("%s: there is no %s \"%s\"", place, kind, name));
    };
    const auto checkActions = [&](const std::vector<std::string>& actions, const std::string& place) {
        for (const std::string& action : actions) check(actions_.contains(action), place, "action", action);
    };

    for (const auto& [name, state] : graph_.states) {
        for (const auto* actions : {&state.onEnter, &state.onShown, &state.onLeave})
            checkActions(*actions, state.place);
        // States of the other edition may name a layout that is not registered, since `Fits`
        // refuses moves into them. Their actions are checked regardless.
        if (state.layout.empty() || !state.exists) continue;
        check(LayoutRegistry::GetInstance().FindCreator(state.layout), state.place, "layout", state.layout);
    }
    for (const auto& [trigger, moves] : graph_.triggers) {
        for (const Move& move : moves) {
            checkActions(move.actions, move.place);
            for (const std::string& condition : move.conditions) {
                // Looked up without the "!", but reported as the file writes it.
                check(conditions_.contains(WithoutNegation(condition)), move.place, "condition", condition);
            }
        }
    }
}

}  // namespace quartermile
