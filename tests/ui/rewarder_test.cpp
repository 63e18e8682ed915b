
/*
 * Drives races and a direct claim through a running game, then checks balances, raised events,
 * inventory and the generated chest. The fixture starts the game and records the reward events;
 * the tests take them after a race, which empties the list, so the next check sees just what the
 * next race raised. Where currency or cards are compared, the amount before the payout is either
 * read first or relied on to be zero. The consolation sum, paid whether the race is won or lost,
 * runs through most expectations and has to be added to the configured reward.
 */
#include <algorithm>

#include "host/engine/gcc_false_warnings.h"
#include "host/services/achievement_manager.h"
#include "host/services/chest_generator.h"
#include "host/services/game.h"
#include "host/services/game_data.h"
#include "host/services/player_profile.h"
#include "support/payout_test.h"
#include "ui/race_rewarder.h"

namespace quartermile {
namespace {

using RewardIncomeSource::MainRaceReward;
using testing::ElementsAre;

// Both parts must match: the same item announced under another income source fails.
MATCHER_P2(Announces, reward, source, "") { return arg.reward == reward && arg.source == source; }

class RewarderTest : public PayoutTest {
protected:
    // The recorder is attached after Start(), so events raised while the game starts up are not in
    // the first TakeEvents(). That order is also why announced_ is an optional, filled here and
    // not at construction.
    void SetUp() override {
        Start();
        announced_.emplace(Game::GetInstance());
    }

    /// The events since the last call.
    std::vector<RewardObtainedEvent> TakeEvents() { return std::exchange(announced_->events, {}); }

    // Borrows the chest of the first ladder race of season 0. The result is dereferenced
    // unchecked, so the career data must keep a chest among that race's rewards.
    static Reward ChestReward() {
        return *CareerData::GetInstance().GetSeason(0).GetLadderTrack(0).reward.GetRewardItemByType(
            Reward::Type::Chest);
    }

    // Adds up the count of each entry and not the number of entries: two entries of 3 cards give
    // 6.
    static int CountCards(const Chest& chest) {
        int count = 0;
        for (const UpgradeCard& card : chest.bikeUpgradeCards) count += card.count;
        return count;
    }

private:
    std::optional<Recorder<RewardObtainedEvent>> announced_;
};

TEST_F(RewarderTest, CreditsEveryKindOfItemSilentlyButNotTheBlueprintsOfAChest) {
    const Status before = driver_->GetStatus();
    const Blueprint blueprint{GameData::GetInstance().GetBikes().back().bikeId, 2};
    const UpgradeCard card{.count = 3};
    // The chest repeats the blueprint and the card that are also claimed directly, so a double
    // credit changes the totals checked below.
    const auto chest = std::make_shared<Chest>(Chest{.bikeUpgradeCards = {card, card}, .blueprints = {blueprint}});

    Rewarder({{RewardItemType::SoftCurrency, 11},
              {RewardItemType::HardCurrency, 12},
              {RewardItemType::BlackMarketCurrency, 13},
              {RewardItemType::Prestige, 14},
              {RewardItemType::Blueprint, blueprint},
              {RewardItemType::UpgradeCard, card},
              {RewardItemType::Chest, chest}})
        .Claim();

    const Status after = driver_->GetStatus();
    EXPECT_EQ(after.soft - before.soft, 11);
    EXPECT_EQ(after.hard - before.hard, 12);
    EXPECT_EQ(after.market - before.market, 13);
    EXPECT_EQ(after.prestige - before.prestige, 14);
    // Still 2: the direct item was credited, and the same blueprint inside the chest did not raise
    // it to 4.
    EXPECT_EQ(Profile().GetBlueprint(blueprint.bikeId), blueprint);
    // 3 cards from the direct item plus two chest entries of 3 make 9.
    EXPECT_EQ(Profile().GetUpgradeCardsCount(card), 9);
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());
}

TEST_F(RewarderTest, AWinPaysOnceAndAnnouncesTheConsolationWithItsCoinsBeforeTheChestOpens) {
    QUARTERMILE_GCC_FALSE_UNINITIALIZED_WARNING_BEGIN
    const Reward helmet{.type = Reward::Type::Helmet, .helmetId = GameData::GetInstance().GetHelmets().back().helmetId};
    const Reward trail{.type = Reward::Type::NitroEffect,
                       .nitroEffectId = GameData::GetInstance().GetNitroEffects().back().nitroEffectId};
    QUARTERMILE_GCC_FALSE_WARNING_END
    const std::vector reward{helmet, SoftCurrencyReward(500), ChestReward(), trail};
    // One string collects three kinds of event, because separate recorders could not show how the
    // kinds interleave.
    std::string order;
    ListenerGroup listeners;
    listeners.Add<RewardObtainedEvent>(Game::GetInstance(), [&] { order += "reward "; });
    listeners.Add<RewardObtainTerminatorEvent>(Game::GetInstance(), [&] { order += "end "; });
    listeners.Add<ChestOpenedEvent>(Game::GetInstance(), [&] { order += "chest"; });
    const int coins = Profile().GetSoftCurrency();

    Win(TrackType::Normal, reward);

    // Four items, one terminator for the whole payout, and the chest opening last, although the
    // chest is third in the list.
    EXPECT_EQ(order, "reward reward reward reward end chest");
    // The consolation gets no event of its own here. It is folded into the coin item, which keeps
    // its second place in the list.
    EXPECT_THAT(TakeEvents(), ElementsAre(Announces(helmet, MainRaceReward),
                                          Announces(SoftCurrencyReward(500 + ConsolationSum()), MainRaceReward),
                                          Announces(ChestReward(), MainRaceReward), Announces(trail, MainRaceReward)));
    EXPECT_EQ(Profile().GetSoftCurrency(), coins + 500 + ConsolationSum());
    // Holds only if the profile starts without cards and the chest is credited exactly once.
    EXPECT_EQ(Profile().GetBikeUpgradeCardsCount(), CountCards(*Session().generatedChest));
    EXPECT_TRUE(Profile().IsHelmetObtained(helmet.helmetId));
    EXPECT_TRUE(Profile().IsNitroEffectObtained(trail.nitroEffectId));
    // The configured list must come through unchanged. Had the consolation been added to it in
    // place, the 500 would have grown here and a later reader of the reward would see the wrong
    // sum.
    EXPECT_EQ(CurrentRaceInfo().levelInfo.reward->items, reward);
}

TEST_F(RewarderTest, ALossPaysTheConsolationAlone) {
    const int coins = Profile().GetSoftCurrency();
    Lose(TrackType::Normal, {SoftCurrencyReward(500), ChestReward()});

    // Guards the checks below: with a consolation of zero, the balance check would pass even if
    // nothing had been paid.
    EXPECT_GT(ConsolationSum(), 0);
    EXPECT_EQ(Profile().GetSoftCurrency(), coins + ConsolationSum());
    EXPECT_THAT(TakeEvents(), ElementsAre(Announces(SoftCurrencyReward(ConsolationSum()), MainRaceReward)));
    // The chest of the lost reward must not even be generated, let alone credited.
    EXPECT_EQ(Session().generatedChest, nullptr);
}

TEST_F(RewarderTest, ASideJobPaysOneItemARaceAndTheChestLast) {
    const std::vector reward{SoftCurrencyReward(100), SoftCurrencyReward(200), ChestReward()};
    // The three races below depend on this number: two paying races match the two coin items, and
    // the third race is left for the chest.
    ASSERT_EQ(Profile().GetSideJob(0).racesForPriceCount, 2);

    // The first win announces 100 and the second 200, each with the consolation folded in, and
    // neither mentions the chest.
    for (const int coins : {100, 200}) {
        Win(TrackType::SideJob, reward);
        EXPECT_THAT(TakeEvents(), ElementsAre(Announces(SoftCurrencyReward(coins + ConsolationSum()), MainRaceReward)));
        EXPECT_TRUE(IsShown("fake_WinRace_coins"));
        Play("tap forward_btn");
    }

    Win(TrackType::SideJob, reward);
    // The chest race has no coin item to carry the consolation, so it is announced separately,
    // after the chest.
    EXPECT_THAT(TakeEvents(), ElementsAre(Announces(ChestReward(), MainRaceReward),
                                          Announces(SoftCurrencyReward(ConsolationSum()), MainRaceReward)));
    EXPECT_FALSE(IsShown("fake_WinRace_coins"));
}

TEST_F(RewarderTest, AStarTaskPaysAndCountsAsAStarOnlyWhenWonWithItsObjectiveMet) {
    const Achievements& achievements = AchievementManager::GetInstance().GetAchievements();
    // Dereferenced twice, iterator and then pointer, so an achievement with this id must exist.
    // The reference is kept across the races to watch its value move.
    const Achievement& stars = **std::ranges::find(achievements, "CollectStars", &Achievement::id);
    const Reward prize = SoftCurrencyReward(700);
    // A lambda and not a constant, so the sum is asked for again after each race.
    const auto consolation = [] { return Announces(SoftCurrencyReward(ConsolationSum()), MainRaceReward); };

    // First case: the race is won but the objective is missed, so the prize is withheld.
    PickStarTask(false);
    Win(TrackType::StarTask, {prize});
    EXPECT_THAT(TakeEvents(), ElementsAre(consolation()));
    EXPECT_FALSE(IsShown("fake_WinRace_coins"));
    Play("tap forward_btn");

    // Second case: the objective is met but the race is lost, with the same result.
    PickStarTask(true);
    Lose(TrackType::StarTask, {prize});
    EXPECT_THAT(TakeEvents(), ElementsAre(consolation()));
    Play("tap forward_btn");

    // A win in an ordinary race, with the met objective still picked, must not count as a star
    // either.
    Win(TrackType::Normal, {});
    EXPECT_THAT(TakeEvents(), ElementsAre(consolation()));
    EXPECT_EQ(stars.GetCurrentValue(), 0);
    Play("tap forward_btn");

    Win(TrackType::StarTask, {prize});
    // The prize keeps its own source and is not merged with the consolation, although both are
    // soft currency.
    EXPECT_THAT(TakeEvents(), ElementsAre(Announces(prize, RewardIncomeSource::StarTask), consolation()));
    EXPECT_EQ(stars.GetCurrentValue(), 1);
}

TEST_F(RewarderTest, ATestRidePaysAndAnnouncesNothing) {
    // The fixture records reward events only, so the terminator needs a recorder of its own. It
    // has to exist before the race.
    const Recorder<RewardObtainTerminatorEvent> terminators(Game::GetInstance());
    const int coins = Profile().GetSoftCurrency();
    Win(TrackType::TestRide, {SoftCurrencyReward(500)});

    EXPECT_EQ(Profile().GetSoftCurrency(), coins);
    EXPECT_THAT(terminators.events, testing::IsEmpty());
    // No payout record may remain either, besides the unchanged balance.
    EXPECT_FALSE(LastPayout::GetInstance().RaceRewards);
}

}  // namespace
}  // namespace quartermile
