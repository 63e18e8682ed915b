#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "headless/states/state_graph.h"
#include "host/engine/screen_layout.h"
#include "host/services/game_logic.h"

namespace quartermile {

/// Runs the graph of content/states/, which docs/state-graph.md describes: one screen, with popups stacked over it.
class StateMachine final : public GameLogic {
public:
    explicit StateMachine(const ContentFolder& content);

    /// Gives a meaning to a name that the graph uses; every such name must have one by `Start`.
    void AddAction(std::string name, std::function<void()> action);
    void AddCondition(std::string name, std::function<bool()> condition);

    /// Checks the graph against what is registered, and enters the first state. Throws `ContentError`.
    void Start();
    /// Leaves every state.
    void Stop();

    /// Makes the queued moves, and those that they queue in turn. Never called from inside a handler or a task.
    void Settle();
    bool HasQueuedTriggers() const { return !triggers_.empty(); }
    /// Queues the Back move of the top state; false when it has none.
    bool GoBack();
    /// Lets the current state bind the buttons of a layout that is not its own, such as the top bar.
    void BindButtons(ScreenLayout& layout, ListenerGroup& listeners);

    /// The top popup, or without one the screen.
    std::string_view GetCurrentState() const;
    /// Whether the screen or any popup is the state of that name, or with "@name" in that group.
    bool IsIn(std::string_view state) const;
    /// The layout of the top state; null while it is not built, and for a state that has none.
    LayoutPtr GetCurrentLayout() const;
    LayoutPtr GetScreenLayout() const;
    const StateGraph& GetGraph() const { return graph_; }

private:
    struct ActiveState {
        const State* state = nullptr;
        LayoutPtr layout;
        ListenerGroup buttons;
    };

    /// What the queue comes to.
    struct Choice {
        const Move* move = nullptr;
        /// An earlier trigger closed the top popup, which a later one does not undo.
        bool closesPopupFirst = false;
        std::vector<std::string> dropped;
    };

    void QueueTrigger(std::string_view trigger) override;
    void QueueBoundMove(const State& state, std::string_view buttonId);
    bool Fits(const Move& move, const State& state) const;
    const Move* FindMove(std::string_view trigger, const State* pending) const;
    Choice ChooseMove() const;
    void Make(const Move& move);
    void Enter(const State& state, bool reloadLevel);
    bool IsAboutToLeave(const State& state) const;
    void ShowLayout(ActiveState& active);
    void ClosePopup();
    void LeaveTop();
    void Run(const std::vector<std::string>& actions);
    void CheckNames() const;

    StateGraph graph_;
    std::string layoutsFolder_;
    std::map<std::string, std::function<void()>, std::less<>> actions_;
    std::map<std::string, std::function<bool()>, std::less<>> conditions_;
    std::vector<std::unique_ptr<ActiveState>> stack_;
    std::vector<std::string> triggers_;
    std::string boundTrigger_;
};

}  // namespace quartermile
