/*
 * Gives the player a free box in the shop, driven by attaches and detaches of two screens, the
 * cards popup and the shop. The step says what the next of them means: Reward invites from the
 * cards, Box offers the free tile, Gold points at the gold page, End waits for the shop to close.
 * A button release moves the step on, and the detach of the cards selects the shop category that
 * fits it. The premium edition goes from Box straight to End and steers the cards of the free box
 * after the point has ended.
 */
#include <memory>
#include <utility>

#include "game/tutorial/factory.h"
#include "game/tutorial/points/situational/situational_package.h"
#include "game/tutorial/points/situational/situational_point.h"
#include "host/engine/log.h"
#include "host/engine/lookup.h"
#include "host/engine/screen_manager.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/coppa_manager.h"
#include "host/services/daily_task_manager.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/player_profile.h"
#include "host/services/scene_world.h"
#include "host/services/tutorial_keys.h"
#include "ui/base.h"
#include "ui/shop/shop.h"

namespace quartermile {
namespace {

/// Set once the tutorial has started over the cards of a race; every later start of that run begins there too.
constexpr std::string_view kFromRewardScreenKey = "TriggeredShopTutorialFromRewardScreen";
// Compared with the current ladder track index: 4 gives no invitation, 5 does.
constexpr int kLadderWinsBeforeInvitation = 5;

constexpr std::string_view kCardsPopUp = "ChestPrizePopUp";
constexpr std::string_view kShop = "ShopLayout";

enum class ShopTutorialStep { Reward = 1, Box = 2, Gold = 3, End = 4 };

bool HasName(const LayoutPtr& layout) { return layout && !layout->layout_name.empty(); }

/// Answers with the new tile, which the shop then keeps and unsubscribes with its own.
WidgetPtr InsertFreeBox(ShopLayout& shop) {
    constexpr ShopCategoryId kPage = ShopCategoryId::Boxes;
    // A reference into the item list, so the list should not grow again before the return. The
    // tile is last in the list but first on the page, where it goes in at index 0.
    const ShopItemPtr& tile = shop.categoryItems[kPage].emplace_back(
        ValueAt(shop.itemCreators, kPage, "the shop makes no boxes")(shop, Store::GetInstance().GetTutorialBox()));
    shop.categoryPages[kPage]->AddChild(tile->widget, 0, InsertMode::Insert);
    tile->Subscribe();
    return tile->widget;
}

void RelabelAsFree(const Widget& buyButton) {
    const auto label = buyButton.Require<TextLabel>("Label");
    const WidgetPtr row = label->GetParent();
    // The array holds the three widgets while the row is emptied; they then go back in this order,
    // and whatever else the row had is left out.
    const WidgetPtr kept[]{row->Require("fsc001"), label, row->Require("fsc")};
    row->RemoveAllChildren();
    for (const WidgetPtr& widget : kept) row->AddChild(widget);
    label->SetText("$STR_REDIRECT_GET_FREE");
}

/// Gives a box away in the shop, to which it may first invite the player from the cards of a race. In the freemium
/// edition it stays active while the box is opened, and then points at the gold page.
class ShopTutorialPoint final : public SituationalPoint {
public:
    ShopTutorialPoint(TutorialManager& owner, std::string id)
        : SituationalPoint(owner, std::move(id), DoneKey::kShop) {}

    bool IsTriggered() override {
        if (!SceneWorld::GetInstance().IsLevelLoaded()) return false;

        const bool inShop = IsSet(SituationFlag::kEnteredShop);
        const bool triggered = !IsPassed() && (inShop || IsInvitationDue());
        // The answer leaves a mark that Init reads, which is how the Reward step is told from an
        // entry through the shop.
        if (triggered && !inShop) manager.blackboard.SetBoolValue(kFromRewardScreenKey, true);
        LogOperation("IsTriggered");
        WriteLog(triggered ? "!!!!!!!!!!!!!!!!!Result: SUCCESS" : "Result: UNSUCCESS");
        return triggered;
    }

    void Init() override {
        LogOperation("Init");
        awaitedAttach_.Add<&ShopTutorialPoint::OnLayoutAttached>(Game::GetInstance(), this);
        awaitedDetach_.Add<&ShopTutorialPoint::OnLayoutDetached>(Game::GetInstance(), this);
        currentStep_ = IsSet(kFromRewardScreenKey) ? Step::Reward : Step::Box;
        // Undone in Destroy under the same edition check; change the two together.
        if (Build().VERSION_IS_FREEMIUM) DailyTaskManager::GetInstance().EnableShowingPopUps(false);
    }

    void Destroy() override {
        LogOperation("Destroy");
        listeners_.Clear();
        awaitedDetach_.Clear();
        overlay_.Remove();
        // The premium edition ends before the free box's cards are shown, and their popup has yet to be steered.
        if (currentStep_ != Step::End) awaitedAttach_.Clear();

        if (!Build().VERSION_IS_FREEMIUM) return;
        DailyTaskManager::GetInstance().EnableShowingPopUps(true);
        CoppaManager::GetInstance().Enable();
    }

private:
    using Step = ShopTutorialStep;

    bool IsInvitationDue() const {
        return Build().VERSION_IS_FREEMIUM && IsSet(SituationFlag::kEnteredCardsPopUp) && IsOnRaceLevel() &&
               Profile().GetSeason(0).GetCurrentLadderTrackIndex() >= kLadderWinsBeforeInvitation;
    }

    void OnLayoutAttached(const ScreenAttachedEvent& event) {
        LogOperation("OnLayoutAttached");
        if (!HasName(event.layout)) return WriteLog("Layout name doesnt match for attaching");

        const std::string& name = event.layout->layout_name;
        if (name == kCardsPopUp) return SteerCardsPopUp(*event.layout->GetRoot());
        if (name == kShop) return SteerShop(*LayoutCast<ShopLayout>(event.layout));
        WriteLog("---------Attached invalid layout. NAME: %s", name);
    }

    void SteerCardsPopUp(const Widget& popup) {
        for (const char* id : {"gar_cont", "forward_btn"}) popup.Require(id)->SetVisible(false);
        // After the free box is bought the step is Gold or End, so its cards lose their two
        // buttons but get no invitation.
        if (currentStep_ == Step::Reward) {
            overlay_.Load("ShopTutorialRewardLayout");
            overlay_.Show();
            listeners_.Add<ButtonBoxReleasedEvent, &ShopTutorialPoint::OnContinueButtonReleased>(
                *overlay_->Require("continue_btn"), this);
        }
        // The premium edition has no step after this one, so the wait for attaches that Destroy
        // left armed is given up here.
        if (Build().VERSION_IS_PREMIUM) {
            awaitedAttach_.Clear();
            End();
        }
    }

    void SteerShop(ShopLayout& shop) {
        // Ends without setting the done key, so a later visit to the shop can trigger the tutorial
        // again.
        if (currentStep_ == Step::Box && shop.currentCategory != ShopCategoryId::Boxes) return End();

        overlay_.Load("ShopTutorialLayout");
        for (const char* id : {"enough_details", "check_nitro"}) overlay_->Require(id)->SetVisible(false);
        overlay_->Require("trails_shop")->Require("3")->SetVisible(false);
        overlay_->Require("chest_for_free")->SetVisible(currentStep_ == Step::Box);
        SetGoldTipVisible(currentStep_ == Step::Gold);

        if (currentStep_ == Step::Box) OfferFreeBox(shop);
        if (currentStep_ == Step::Gold) PointAtGold();
    }

    void OfferFreeBox(ShopLayout& shop) {
        const WidgetPtr tile = InsertFreeBox(shop);
        const WidgetPtr buyButton = tile->Require("buy_btn");
        listeners_.Add<ButtonBoxReleasedEvent, &ShopTutorialPoint::OnButtonReleasedEvent>(*buyButton, this);
        RelabelAsFree(*buyButton);
        // Keeps the tile from being scrolled away by hand from the rectangles given to the
        // stencils below.
        shop.GetRoot()->Require<ScrollBox>("shop_scroll")->SetManualScrollEnabled(false);

        const std::shared_ptr<Stencil> stencils[]{std::make_shared<DimStencil>("shop_tutorial_stencil_gradient"),
                                                  std::make_shared<TouchStencil>("shop_tutorial_stencil_sensor")};
        for (const auto& stencil : stencils) {
            overlay_->AddChild(stencil, shop.GetRoot()->GetChildCount() - 1, InsertMode::Insert);
        }
        overlay_.Show();
        // The tile and the stencils have just been added, so a layout pass must place them before
        // the tile's rectangle is taken.
        ScreenManager::GetInstance().ForceLayout();
        for (const auto& stencil : stencils) stencil->AddWidgetRect(*tile);
    }

    void PointAtGold() {
        listeners_.Add<ButtonBoxReleasedEvent, &ShopTutorialPoint::OnContinueButtonReleasedEvent>(
            *overlay_->Require("trails_shop")->Require("continue_btn"), this);
        overlay_.Show();
        // No further screen is steered. With the step at End, the next detach of the shop ends the
        // point.
        awaitedAttach_.Clear();
        currentStep_ = Step::End;
    }

    void SetGoldTipVisible(bool visible) const {
        const WidgetPtr goldContainer = overlay_->Require("trails_shop");
        goldContainer->SetVisible(visible);
        goldContainer->Require("10")->SetVisible(visible);
    }

    /// The invitation over the cards.
    void OnContinueButtonReleased() {
        listeners_.Clear();
        // The step changes before the trigger, so that when the cards detach, OnLayoutDetached
        // finds Box and selects the boxes page.
        currentStep_ = Step::Box;
        overlay_.Remove();
        WriteLog("Emitting trigger");
        GameLogic::EmitTrigger("TriggerFromCardsToShop");
    }

    /// The free box, which the tile itself buys.
    void OnButtonReleasedEvent() {
        listeners_.Clear();
        // Freemium: the cards of this box follow, and when they detach, Gold sends the shop to its
        // gold page. Premium: End lets the shop's own detach finish the point.
        currentStep_ = Build().VERSION_IS_FREEMIUM ? Step::Gold : Step::End;
        MarkPassed();
    }

    /// The gold tip.
    void OnContinueButtonReleasedEvent() {
        listeners_.Clear();
        // The overlay and the point remain until the shop detaches.
        SetGoldTipVisible(false);
    }

    void OnLayoutDetached(const ScreenDetachedEvent& event) {
        LogOperation("OnLayoutDetached");
        if (!HasName(event.layout)) return WriteLog("Layout name doesnt match for detaching");

        const std::string& name = event.layout->layout_name;
        // Other screens may come and go without disturbing the step or the overlay.
        if (name != kCardsPopUp && name != kShop) return;
        listeners_.Clear();
        overlay_.Remove();

        if (name == kShop) {
            // At Gold the closing of the shop is no end, as the player has still to see the cards
            // and return.
            if (currentStep_ == Step::End) End();
        } else if (currentStep_ == Step::Box) {
            SelectShopCategory(ShopCategoryId::Boxes);
        } else if (currentStep_ == Step::Gold) {
            SelectShopCategory(ShopCategoryId::Gold);
        }
    }

    Step currentStep_ = Step::Box;
    ListenerGroup awaitedAttach_;
    ListenerGroup awaitedDetach_;
};

}  // namespace

void LoadShopPoint() {
    using RewardOverlay = MessageLayout<SharedMessage::FreeBox>;
    UI::RegisterLayout<TutorialLayout>("ShopTutorialLayout", "tutorial/state_5");
    // The invitation uses the shared message resource, so it declares the lookups of
    // ShowOnlyMessage as its needs.
    UI::RegisterLayout<RewardOverlay>("ShopTutorialRewardLayout", RewardOverlay::kResource, SharedMessageNeeds());
    TutorialPointFactory::Register<ShopTutorialPoint>("ShopTutorialPoint");
}

}  // namespace quartermile
