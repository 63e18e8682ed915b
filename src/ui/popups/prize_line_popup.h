#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/engine/device_key.h"
#include "host/engine/screen_layout.h"
#include "host/engine/widget_needs.h"
#include "host/engine/widgets.h"
#include "host/services/reward.h"

namespace quartermile {

namespace UI {
class UpgradeCardWidget;
}

/// Base of the popups that show what was just won as a line of prizes. They credit nothing.
class PrizeLinePopUp : public HostingLayout {
public:
    static constexpr const char* kLayoutPath = "popups/open_box_prize_line";

    explicit PrizeLinePopUp(WidgetPtr root);

    /// What every popup of the kind looks up in the layout; each adds its own.
    static WidgetNeeds Needs();

    /// Empties the line, then runs `InitItems` and `Subscribe`.
    void DidLoad() override;

protected:
    /// Fills the line.
    virtual void InitItems() = 0;
    /// The forward button and, once `ForwardOnBackKey` has been asked, the Back key.
    virtual void OnForwardButtonReleased() { Continue(); }
    virtual void Subscribe();
    void WillUnload() override;

    void AddItem(WidgetPtr item) { prizeContainer_->AddChild(std::move(item)); }
    /// A clone of the template that frames a card or a blueprint, holding only `content`.
    WidgetPtr FrameCard(std::string id, WidgetPtr content) const;
    /// Makes a card's tile, and the task that will bring it into the line.
    TaskPtr MakeCardReveal(const UpgradeCard& card);

    void SetGarageButtonVisibility(bool visible) { garageButton_->SetVisible(visible); }
    void SetForwardButtonVisibility(bool visible) { forwardButton_->SetVisible(visible); }
    void EnableItemsScroll(bool enable) { scroll_->SetManualScrollEnabled(enable); }

    /// Lets a released Back key stand for the forward button, while that is shown and no tutorial leads the player.
    void ForwardOnBackKey(DeviceKeyEvent& event);
    /// Leaves for the screen from which the race was started.
    static void Continue();

    /// Of the race just run.
    static std::optional<Reward> FindRaceReward(Reward::Type type);
    static Reward RequireRaceReward(Reward::Type type);

    const std::shared_ptr<ScrollBox> scroll_;
    const WidgetPtr prizeContainer_;
    const WidgetPtr prizeTemplate_;
    const WidgetPtr cardTemplate_;
    const ButtonPtr garageButton_;
    const ButtonPtr forwardButton_;
    const WidgetPtr blueprintComment_;
    const WidgetPtr sensor_;
    const WidgetPtr dlc_content_;
    /// Null when the layout has none.
    const WidgetPtr revealParticleSample_;

private:
    std::vector<std::shared_ptr<UI::UpgradeCardWidget>> cardWidgets_;
};

}  // namespace quartermile
