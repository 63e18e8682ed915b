/*
 * Subscribes, when constructed, one forwarding function per listed event type to the game or the
 * gasoline manager, and one more function that writes vanity rewards into the player's profile.
 */
#include "headless/rewards/reward_relay.h"

#include "headless/host_events.h"
#include "host/services/chest_generator.h"
#include "host/services/game.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"
#include "host/services/purchase_events.h"
#include "host/services/race_event.h"

namespace quartermile {
namespace {

// Each event type gets its own instance, whose address can then be a template argument of `Add`.
template <class Event>
void Relay(Event& event) {
    Hosted<RewardEvents>().Dispatch(event);
}

void CreditVanityItem(const RewardObtainedEvent& event) {
    if (event.reward.type == Reward::Type::Helmet) Profile().AddHelmet(event.reward.helmetId);
    if (event.reward.type == Reward::Type::NitroEffect) Profile().AddNitroEffect(event.reward.nitroEffectId);
}

}  // namespace

// Expands to one subscription per type, in the order listed, all on the same source, so an event
// from another source needs a call of its own.
template <class... Events>
void RewardRelay::Forward(EventTarget& source) {
    (listeners_.Add<&Relay<Events>>(source), ...);
}

RewardRelay::RewardRelay() {
    Forward<BestRaceTimeUpdatedEvent, SeasonCompletedEvent, SubsystemUpgradedEvent, CurrencyAmountChangedEvent,
            BikePurchasedEvent, HelmetPurchasedEvent, NitroEffectPurchasedEvent, PrestigeObtainedEvent,
            ChestOpenedEvent>(Game::GetInstance());
    Forward<BikeRefuelStartedEvent>(GasolineManager::GetInstance());
    listeners_.Add<&CreditVanityItem>(Game::GetInstance());
}

}  // namespace quartermile
