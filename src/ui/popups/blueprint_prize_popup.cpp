/*
 * Shows one won blueprint on a prize line, together with the count held out of the count its bike
 * needs. InitItems finds the bike and its need, fills the line and decides whether this prize
 * unlocks the bike. If it does, the count pulses and then the unlock popup is triggered; pressing
 * forward early triggers it sooner. The flag newBikePopUpShown_ is shared by both paths, so the
 * trigger is sent once per popup. The rest of the class reads bikeId_ and need_, so InitItems has
 * to run before it.
 */
#include "ui/popups/blueprint_prize_popup.h"

#include <algorithm>
#include <cstdint>

#include "host/engine/localizer.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/game.h"
#include "host/services/game_data.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "ui/base.h"
#include "ui/card.h"
#include "ui/popups/download_offer.h"
#include "ui/popups/prize_line_popup.h"
#include "ui/widget_animation.h"

namespace quartermile {
namespace {

class BlueprintPrizePopUp final : public PrizeLinePopUp {
public:
    using PrizeLinePopUp::PrizeLinePopUp;

    void DidLoad() override {
        PrizeLinePopUp::DidLoad();
        garageButton_->Require("promo_corner")->SetVisible(false);
        // Reads bikeId_, which has no value until InitItems has set it.
        SetupDlcContentInfo();
        EnableItemsScroll(false);
    }

private:
    void InitItems() override {
        const Blueprint won = RequireRaceReward(Reward::Type::Blueprint).blueprint;
        bikeId_ = won.bikeId;
        need_ = GameData::GetInstance().GetBlueprintCostForBike(bikeId_);

        const WidgetPtr tile = UI::CardFactory::CreateBlueprintCard(won)->root;
        AddItem(FrameCard(tile->GetId() + "_wrapper", tile));

        const int count = Profile().GetBlueprint(bikeId_).count;
        // The count is capped at the need, so 12 blueprints held for a need of 10 read as 10 of
        // 10.
        blueprintComment_->Require<TextLabel>("bp_quantity")
            ->SetText(Localizer::GetInstance().GetFraction(std::min(count, need_), need_));
        AddItem(blueprintComment_);

        // The payout has already counted this prize in. Only the prize that makes the count reach the need unlocks
        // the bike: a spare blueprint of a bike that is unlocked or owned announces nothing.
        const bool reachedBefore = std::int64_t{count} - CountWonBlueprints() >= need_;
        // With a need of 10, a count of 12 and 3 won now, the count before was 9, so this prize
        // unlocks the bike. With a count of 14 it was 11 before, and nothing is announced.
        unlocksBike_ = IsBikeUnlocked() && !reachedBefore && !Profile().IsBikeObtained(bikeId_);
        if (unlocksBike_) PulseCountThenUnlock();
    }

    /// All the race's blueprints of the bike, of which the line shows the first.
    std::int64_t CountWonBlueprints() const {
        std::int64_t won = 0;
        for (const Reward& item : CurrentRaceInfo().levelInfo.reward->items) {
            if (item.type == Reward::Type::Blueprint && item.blueprint.bikeId == bikeId_) won += item.blueprint.count;
        }
        return won;
    }

    void PulseCountThenUnlock() {
        // Each pair is a time and a scale: the count grows to 1.7 by 0.7, holds until 0.9 and is
        // back to its own size at 1.6.
        const WidgetAnimation pulse{.element = blueprintComment_->Require<TransformBox>("quantity"),
                                    .scale = {{0.0f, 1.0f}, {0.7f, 1.7f}, {0.9f, 1.7f}, {1.6f, 1.0f}}};
        const auto animationQueue = tasks_.Start<TaskSequence>();
        animationQueue->Add<WidgetAnimationTask>(std::vector{pulse});
        animationQueue->Add<CallTask>([this] { TriggerBikeUnlockPopUp(); });
    }

    void Subscribe() override {
        PrizeLinePopUp::Subscribe();
        listeners_.Add<ButtonBoxReleasedEvent, &BlueprintPrizePopUp::OnGarageButtonReleased>(*garageButton_, this);
        listeners_.Add<&BlueprintPrizePopUp::ForwardOnBackKey>(Game::GetInstance(), this);
    }

    void SetupDlcContentInfo() {
        if (Build().USE_DLC_MANAGER) ShowDownloadSize(*dlc_content_);
        // Nothing changes for a bike that is already present. Otherwise the download box takes the
        // place of the garage button.
        if (!MustDownloadBike(bikeId_)) return;
        SetGarageButtonVisibility(false);
        dlc_content_->SetVisible(true);
        ListenToDownloadButton(*dlc_content_, listeners_);
    }

    bool IsBikeUnlocked() const { return Profile().GetBlueprint(bikeId_).count >= need_; }

    void OnForwardButtonReleased() override {
        // With an unlock still to announce, the first press opens that popup instead of leaving;
        // the next one continues.
        if (!newBikePopUpShown_ && unlocksBike_) return TriggerBikeUnlockPopUp();
        Continue();
    }

    /// The move to the garage is the state machine's.
    void OnGarageButtonReleased() {
        if (IsBikeUnlocked()) Session().lastUnlockedBikeId = bikeId_;
    }

    void TriggerBikeUnlockPopUp() {
        // The queued call still comes after a forward press during the pulse, and ends here.
        if (newBikePopUpShown_) return;
        Profile().SetBikePromos(bikeId_, BikePromosType(true));
        GameLogic::EmitTrigger("to_newBikeUnlockedPopUp");
        newBikePopUpShown_ = true;
    }

    BikeId bikeId_;
    int need_ = 0;
    bool unlocksBike_ = false;
    bool newBikePopUpShown_ = false;
};

WidgetNeeds BlueprintPrizePopUpNeeds() {
    return Joined(
        {PrizeLinePopUp::Needs(),
         {Need<TextLabel>("dlc_content/TextArea"), Need<TransformBox>("bp_info/quantity"), Need("promo_corner")}});
}

}  // namespace

void LoadBlueprintPrizePopUp() {
    UI::RegisterLayout<BlueprintPrizePopUp>("BlueprintPrizePopUp", PrizeLinePopUp::kLayoutPath,
                                            BlueprintPrizePopUpNeeds());
}

}  // namespace quartermile
