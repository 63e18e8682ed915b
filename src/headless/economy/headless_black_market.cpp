/*
 * Keeps a set of three card offers that is redrawn when its time runs out or when `RefreshOffers`
 * is called. The constructor reads prices, weights and the refresh time, then registers the market
 * with the save manager, the state graph and the host's events. From then on the start of the game
 * and each clock tick check `refreshAt_`, and a redraw marks the save as changed and tells the
 * screen.
 */
#include "headless/economy/headless_black_market.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "headless/content/content_folder.h"
#include "headless/content/item_json.h"
#include "headless/data/card_draws.h"
#include "headless/host_events.h"
#include "headless/states/state_machine.h"
#include "host/engine/math_helpers.h"
#include "host/services/build_constants.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"

namespace quartermile {
namespace {

constexpr std::size_t kOfferCount = 3;
constexpr int kHighestCost = 100'000;

/// Only the market listens for the event, so it does not matter which screen is shown.
void UpdateScreen() {
    if (const LayoutPtr screen = Hosted<StateMachine>().GetScreenLayout()) screen->Dispatch(BlackMarketUpdateEvent{});
}

}  // namespace

HeadlessBlackMarket::HeadlessBlackMarket(const ContentFolder& content) {
    const DataReader market = content.Read("data/market.json");
    ladderWinsToUnlock_ = market["ladderWinsToUnlock"].Int();
    refreshSeconds_ = market["refreshSeconds"].Int(1);
    // The edition decides which of the two prices applies, and so the currency it is meant in.
    refreshCost_ = market["refreshCost"][Build().VERSION_IS_FREEMIUM ? "hard" : "soft"].Int();

    for (std::size_t rarity = 0; rarity < terms_.size(); ++rarity) {
        const DataReader card = market["cards"][kRarityNames[rarity]];
        RarityTerms& terms = terms_[rarity];
        terms.buyCost = card["buy"].Int(1, kHighestCost);
        // Selling for more than buying would make currency out of nothing.
        terms.sellCost = card["sell"].Int(0, terms.buyCost);
        // A weight of 0 keeps a rarity out of the offers.
        terms.weight = card["weight"].Int(0, 1000);
        totalWeight_ += terms.weight;
    }
    // Without any weight `DrawRarity` would have no ticket to draw.
    if (totalWeight_ == 0) market["cards"].Fail("some rarity needs a weight");

    Hosted<SaveManager>().Add("market", *this);
    Hosted<StateMachine>().AddAction("UpdateBlackMarket", UpdateScreen);
    listeners_.Add<GameStartingEvent, &HeadlessBlackMarket::RefreshIfDue>(Hosted<HostEvents>(), this);
    listeners_.Add<ClockTickedEvent, &HeadlessBlackMarket::RefreshIfDue>(Hosted<HostEvents>(), this);
}

bool HeadlessBlackMarket::IsUnlocked() const { return Profile().GetLadderWinsCount() >= ladderWinsToUnlock_; }

std::string HeadlessBlackMarket::GetRefreshTimeAsString() const {
    // Clamped before the cast, so an overdue refresh shows as zero.
    return TimeSpan{static_cast<int>(std::clamp<Timestamp>(refreshAt_ - Now(), 0, refreshSeconds_))}.ToString();
}

// Takes no payment; a caller that charges for a refresh does so itself. The screen is told last,
// so that it rebuilds from the new offers and time.
void HeadlessBlackMarket::RefreshOffers() {
    DrawOffers();
    refreshAt_ = Now() + refreshSeconds_;
    Hosted<SaveManager>().MarkChanged();
    UpdateScreen();
}

void HeadlessBlackMarket::RefreshIfDue() {
    if (Now() >= refreshAt_) RefreshOffers();
}

Card::Rarity HeadlessBlackMarket::DrawRarity() const {
    // With weights 60, 30, 8 and 2, ticket 75 passes the first, leaving 15, and stops at the
    // second. The ticket must stay below `totalWeight_`, or the walk would run off the end of
    // `terms_`.
    int ticket = MathHelpers::RandomIntRange(0, totalWeight_);
    std::size_t rarity = 0;
    while (ticket >= terms_[rarity].weight) ticket -= terms_[rarity++].weight;
    return static_cast<Card::Rarity>(rarity);
}

void HeadlessBlackMarket::DrawOffers() {
    // Each subsystem drawn is struck from this copy, so no two offers share one. `kOfferCount`
    // must therefore not exceed the number of subsystems.
    std::vector subsystems(upgrades::kSubsystems.begin(), upgrades::kSubsystems.end());

    offers_.clear();
    while (offers_.size() < kOfferCount) {
        const upgrades::Subsystem subsystem = PickOne(subsystems);
        const Card::Rarity rarity = DrawRarity();
        offers_.push_back({subsystem, rarity, PickBikeFor(rarity), 1});
        std::erase(subsystems, subsystem);
    }
}

void HeadlessBlackMarket::Reset() {
    DrawOffers();
    // A time of 0 is already past, so the next check draws again and starts a full period.
    refreshAt_ = 0;
}

void HeadlessBlackMarket::Load(const DataReader& data) {
    offers_.clear();
    for (const DataReader& item : data["offers"].Items()) {
        offers_.push_back(ReadUpgradeCard(item));
        if (offers_.back().count != 1) item.Fail("an offer is one card");
    }
    // Changing `kOfferCount` would make saves with the old number fail here.
    if (offers_.size() != kOfferCount) data["offers"].Fail("expected three offers");
    // A clock that was set back must not keep the offers for longer than their time.
    refreshAt_ = std::max<Timestamp>(0, std::min(data["refreshAt"].Int64(), Now() + refreshSeconds_));
}

// The keys must stay those that `Load` reads.
Json HeadlessBlackMarket::Save() const {
    Json offers = Json::array();
    for (const UpgradeCard& offer : offers_) offers.push_back(ToJson(offer));
    return {{"offers", std::move(offers)}, {"refreshAt", refreshAt_}};
}

}  // namespace quartermile
