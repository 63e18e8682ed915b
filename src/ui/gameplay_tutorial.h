#pragma once

#include <string_view>
#include <vector>

#include "host/engine/screen_layout.h"

namespace quartermile {

/// An overlay for a basic race lesson: twenty hints, numbered from 1, of which at most one is shown.
class GamePlayTutorialLayout final : public HostingLayout {
public:
    explicit GamePlayTutorialLayout(WidgetPtr root);

    void DidLoad() override;

    /// A number that no hint has, such as 0, leaves none shown.
    void SetState(int state);
    int GetCurrentState() const { return currentState_; }

private:
    void WillUnload() override;
    void AddState(const Widget& parent, std::string_view childName);
    void ShowCurrentState(bool visible) const;
    void OnContinueButtonPressed();
    void OnRestartButtonPressed();

    int currentState_ = 0;
    std::vector<WidgetPtr> states_;
};

/// No package loads this module: it is there for a build that wants the layout.
void LoadGamePlayTutorial();

}  // namespace quartermile
