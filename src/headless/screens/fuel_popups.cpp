/*
 * Sells fuel for the session's current bike through two popups with a common base. `FuelPopUp`
 * handles the button, the refresh and the closing, and asks its subclass whether there is an
 * offer, what it costs, how long it takes and how to pay. One subclass takes soft currency and
 * starts a timed refuel, the other takes hard currency and fills the tank at once. Neither keeps a
 * copy of the price or the tank's state; both are read anew from `GasolineManager`.
 */
#include "headless/screens/fuel_popups.h"

#include <string_view>

#include "headless/headless_game.h"
#include "headless/host_events.h"
#include "headless/states/native_layout.h"
#include "headless/states/state_machine.h"
#include "host/engine/localizer.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/game.h"
#include "host/services/game_session.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"

namespace quartermile {
namespace {

GasolineManager& Gasoline() { return GasolineManager::GetInstance(); }
const BikeId& CurrentBike() { return Session().playerBikeId; }

// Called after both the payment and the change to the tank, so that one save holds the two
// together and the top bar shows both.
void FinishPurchase() {
    PlayerProfileManager::GetInstance().SaveProfile();
    TopBar::GetInstance().UpdateCurrency();
    TopBar::GetInstance().UpdateGasoline();
}

/// Sells one thing with one button, and closes by itself once there is nothing left to sell.
class FuelPopUp : public ScreenLayout {
public:
    void DidLoad() override {
        listeners_.Add<ButtonBoxReleasedEvent, &FuelPopUp::Buy>(*button_, this);
        listeners_.Add<ClockTickedEvent, &FuelPopUp::Refresh>(Hosted<HostEvents>(), this);
        // While another screen lies over this popup, `Refresh` cannot close it, so it looks again
        // as soon as a screen is gone.
        listeners_.Add<ScreenDetachedEvent, &FuelPopUp::Refresh>(Game::GetInstance(), this);
        Refresh();
    }

protected:
    FuelPopUp(WidgetPtr root, std::string_view buttonId)
        : ScreenLayout(std::move(root)), button_(root_->Require<ButtonBox>(buttonId)) {}

private:
    // `GetPrice`, `GetTime` and `Pay` are called only after this has returned true, so the
    // subclasses need not handle a bike without an offer.
    virtual bool IsOnOffer() const = 0;
    virtual int GetPrice() const = 0;
    virtual TimeSpan GetTime() const = 0;
    virtual void Pay() = 0;

    void Buy() {
        // Asked again at the press, as a refuel may have ended since the last tick and must not be
        // paid for then.
        if (IsOnOffer()) Pay();
    }

    void Refresh() {
        if (!IsOnOffer()) {
            // The trigger does not say which popup it means, so it is emitted only when this one
            // is the current layout; otherwise it could close the one above.
            if (Hosted<StateMachine>().GetCurrentLayout().get() == this) GameLogic::EmitTrigger("close_popup");
            return;
        }
        const int price = GetPrice();
        button_->Require<TextLabel>("price")->SetText(price == 0 ? Localize("STR_REFUEL_FREE")
                                                                 : Localizer::GetInstance().FormatCurrency(price));
        root_->Require<TextLabel>("refuelling_time")->SetText(GetTime().ToString());
    }

    const ButtonPtr button_;
};

class NeedsToRefuelPopUp final : public FuelPopUp {
public:
    explicit NeedsToRefuelPopUp(WidgetPtr root) : FuelPopUp(std::move(root), "start_refuel_btn") {}

private:
    bool IsOnOffer() const override {
        return !Gasoline().IsRefueling(CurrentBike()) && !Gasoline().IsTankFull(CurrentBike());
    }
    int GetPrice() const override { return Gasoline().GetBaseInfo(CurrentBike()).refuelFullCost; }
    TimeSpan GetTime() const override { return Gasoline().GetEstimatedInfo(CurrentBike()).time; }

    void Pay() override {
        // With enough coins the refuel starts at once. If not, the price becomes an order, and the
        // popup for missing coins decides whether it succeeds.
        if (Profile().RemoveSoftCurrency(GetPrice())) return StartRefuel();
        Profile().OrderSoftCurrency(GetPrice());
        listeners_.Add<&NeedsToRefuelPopUp::OnOrderProcessed>(Game::GetInstance(), this);
        GameLogic::EmitTrigger("to_notEnoughSC_popup");
    }

    void OnOrderProcessed(const SoftCurrencyOrderProcessedEvent& event) {
        // Listens for one answer only, so that a later order for something else starts no refuel.
        // A successful order counts as paid, hence no coins are taken here.
        listeners_.Remove<&NeedsToRefuelPopUp::OnOrderProcessed>(Game::GetInstance(), this);
        if (event.succeeded) StartRefuel();
    }

    static void StartRefuel() {
        Gasoline().AddBike(CurrentBike());
        FinishPurchase();
    }
};

class BikeIsRefuelingPopUp final : public FuelPopUp {
public:
    explicit BikeIsRefuelingPopUp(WidgetPtr root) : FuelPopUp(std::move(root), "refuel_now_btn") {}

private:
    bool IsOnOffer() const override { return Gasoline().IsRefueling(CurrentBike()); }
    int GetPrice() const override { return Gasoline().GetCurrentInfo(CurrentBike()).skipRefuelCost; }
    TimeSpan GetTime() const override { return Gasoline().GetCurrentInfo(CurrentBike()).time; }

    void Pay() override {
        // Payment comes first: if it is refused, the tank and the saved profile stay as they were.
        if (!Profile().RemoveHardCurrency(GetPrice())) return GameLogic::EmitTrigger("to_notEnoughHC_popup");
        Gasoline().RefuelToFullTank(CurrentBike());
        FinishPurchase();
    }
};

WidgetNeeds BikeIsRefuelingPopUpNeeds() { return {Need<ButtonBox>("refuel_now_btn")}; }

WidgetNeeds NeedsToRefuelPopUpNeeds() {
    const WidgetNeeds freemium{Need<TextLabel>("refuelling_time"), Need<TextLabel>("start_refuel_btn/price")};
    const WidgetNeeds premium{};
    return Joined({{Need<ButtonBox>("start_refuel_btn")}, Build().VERSION_IS_FREEMIUM ? freemium : premium});
}

}  // namespace

FuelPopups::FuelPopups() {
    RegisterNativeLayout<NeedsToRefuelPopUp>("NeedsToRefuelPopUp", "popups/needs_to_refuel", NeedsToRefuelPopUpNeeds());
    RegisterNativeLayout<BikeIsRefuelingPopUp>("BikeIsRefuelingPopUp", "popups/bike_is_refueling",
                                               BikeIsRefuelingPopUpNeeds());

    StateMachine& machine = Hosted<StateMachine>();
    machine.AddCondition("bikeIsRefueling", [] { return Gasoline().IsRefueling(CurrentBike()); });
    machine.AddCondition("tankIsFull", [] { return Gasoline().IsTankFull(CurrentBike()); });
    machine.AddAction("sayTankIsFull", [] { Hosted<HeadlessGame>().Notify(Localize("STR_REFUEL_NOT_NEEDED")); });
}

}  // namespace quartermile
