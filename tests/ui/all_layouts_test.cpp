#include <functional>
#include <map>

#include "headless/headless_game.h"
#include "host/engine/layout_registry.h"
#include "host/engine/screen_manager.h"
#include "host/engine/widget_loader.h"
#include "host/services/chest_generator.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "support/game_test.h"
#include "support/look_ups.h"

namespace quartermile {
namespace {

class AllLayoutsTest : public EditionTest {
protected:
    /// Brings a game that stands in its lobby to a resting place where the layout can load. Most need no line here.
    void Prepare(const std::string& layoutName) {
        const std::map<std::string, std::function<void()>> preparations{
            {"FinishPopUpCommon", [this] { FinishRace(); }},
            {"GamePlay", [this] { FinishRace(); }},
            {"LowRankPopUp", [this] { Play("tap career_btn"); }},
            {"PreRaceInfoLayout", [this] { FinishRace(); }},
            {"GamePausePopUp",
             [this] {
                 FinishRace();
                 Hosted<HeadlessGame>().SetPaused(true);
             }},
            {"CCCurrencyGiftNotificationPopUp", [this] { Play("outside gift soft 5 Enjoy"); }},
            {"CCWarningGiftNotificationPopUp", [this] { Play("outside message plain Hello"); }},
            {"MandatoryCCSavePopUp", [this] { Play("outside save optional"); }},
            {"OptionalCCSavePopUp", [this] { Play("outside save optional"); }},
            {"RaceOutcomeTitle", [this] { FinishRace(); }},
            {"CardInfoPupUp", [] { Session().selectedUpgradeCard.emplace(); }},
            {"BlackMarketSellCardsLayout", [] { Session().selectedUpgradeCard.emplace(); }},
            {"ChestPrizePopUp", HoldPrizes},
            {"BlueprintPrizePopUp", HoldPrizes},
            {"HardCurrencyPrizePopUp", HoldPrizes},
            {"UpgradeCardPrizePopUp", HoldPrizes},
            {"NewBikeUnlocked", HoldPrizes},
            {"StarTaskObjectivesStatus",
             [] {
                 Session().currentStarTask = Profile().GetSeason(0).GetStarTask().GetActualTask(StarTaskSlot::Skill);
             }},
        };
        if (preparations.contains(layoutName)) preparations.at(layoutName)();
    }

    static void HoldPrizes() {
        const Blueprint blueprint{"burr", 1};
        Profile().AddBlueprint(blueprint);
        Session().generatedChest = ChestGenerator::GetInstance().GenerateChest("gift");
        Session().raceInfo.emplace().levelInfo.reward =
            RewardList{{{.type = Reward::Type::HardCurrency},
                        {.type = Reward::Type::UpgradeCard},
                        {.type = Reward::Type::Blueprint, .blueprint = blueprint}}};
    }

    /// Ends on the results, where the racers still exist and nothing moves on by itself.
    void FinishRace() {
        Play("tap career_btn; freemium: tap race_btn; premium: tap race_btn_pre");
        Play("tap skip_btn; drive; until FinishPopUpCommon; wait 15");
    }

    /// A layout may leave a short task to end by itself, such as the last sounds of its animation.
    void LetTasksRunDownTo(int count) {
        for (int second = 0; second < 15 && driver_->GetStatus().tasks > count; ++second) driver_->Wait(1);
    }

    /// Goes through the creator, so that a static layout gets a controller of its own too.
    void LoadAndUnload(const std::string& layoutName) {
        const LayoutCreator& creator = *LayoutRegistry::GetInstance().FindCreator(layoutName);
        const LayoutPtr layout =
            creator.CreateLayout(WidgetLoader::GetInstance().LoadTopWidget(creator.GetLayoutPath()));
        EXPECT_EQ(layout->layout_name, layoutName);

        ScreenManager::GetInstance().EnableTopMostLayout(layout);
        layout->DidLoad();
        driver_->RunFrames(2);
        layout->Unload();
        ScreenManager::GetInstance().DisableTopMostLayout(*layout);
    }
};
IN_BOTH_EDITIONS(AllLayoutsTest);

TEST_P(AllLayoutsTest, EachLoadsAndLeavesNothingBehind) {
    // What each looks up as it loads, also where no example goes, was checked at the start.
    UncheckedLookUps unchecked;
    options_.onWidgetLookUp = unchecked.Hook();
    Start();
    std::vector<std::string> names;
    for (const LayoutCreator& creator : LayoutRegistry::GetInstance().GetCreators()) {
        names.push_back(creator.GetLayoutName());
    }
    ASSERT_THAT(names, testing::Contains("Lobby"));

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Start();
        Prepare(name);
        driver_->RunFrames(1);
        const Status before = driver_->GetStatus();

        LoadAndUnload(name);
        driver_->RunFrames(1);
        LetTasksRunDownTo(before.tasks);

        const Status after = driver_->GetStatus();
        EXPECT_EQ(after.listeners, before.listeners);
        EXPECT_EQ(after.tasks, before.tasks);
        EXPECT_EQ(after.widgets, before.widgets);
    }
    const std::string needs = unchecked.GetNeedsToDeclare();
    if (!needs.empty()) ADD_FAILURE() << "these look-ups fall under no need:\n" << needs;
}

}  // namespace
}  // namespace quartermile
