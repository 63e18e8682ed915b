#pragma once

#include <memory>

#include "host/engine/screen_layout.h"
#include "host/engine/widgets.h"
#include "ui/widget_animation.h"

namespace quartermile {

/// The race results: both bikes, the coins earned row by row, and the player's level. Tutorials attach into it.
class FinishPopUpCommon final : public HostingLayout {
public:
    explicit FinishPopUpCommon(WidgetPtr root);

    void DidLoad() override;

    /// The soft currency of all rows; 0 after a test ride.
    int GetTotalCoinsAmount() const { return totalCoinsAmount_; }

private:
    void WillUnload() override;

    void ListenToTouches();
    void ShowEarnings();
    void StartAnimation(int prevLevel);
    void UpdateLevelProgress();
    void OnSensorPressed(const TouchSensorPressedEvent& event);
    void OnForwardReleased(const ButtonBoxReleasedEvent& event);

    int totalCoinsAmount_ = 0;
    SkipFlag skip_ = std::make_shared<bool>(false);
};

/// On `Game`, from the screen's `DidLoad`, so before its `ScreenAttachedEvent`.
struct FinishLayoutIsLoadedEvent {
    std::shared_ptr<FinishPopUpCommon> layout;
};

void LoadFinishCommon();

}  // namespace quartermile
