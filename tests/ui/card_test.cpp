/*
 * Builds card, blueprint and reward tiles straight from their factories in a started Premium game
 * and reads the widgets under each tile's root. Only the selection test hangs its tiles in the
 * lobby, because there they have to be tapped. Expected names and pictures come from the game data
 * and the sprite storage.
 */
#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "host/services/sprites_storage.h"
#include "support/game_test.h"
#include "ui/reward_sprites.h"

namespace quartermile {
namespace {

class CardTest : public GameTest {
protected:
    CardTest() { Start(Edition::Premium); }

    // The player's bike is filled in for every rarity, though only the BikeSpecific tile is
    // checked for its name and logo.
    static UpgradeCard MakeCard(Card::Rarity rarity, int count) {
        return {upgrades::Subsystem::Wheels, rarity, Session().playerBikeId, count};
    }

    static std::string TextIn(const UI::CardWidget& tile, std::string_view id) {
        return tile.root->Require<TextLabel>(id)->GetShownText();
    }
};

TEST_F(CardTest, TilesShowTheirCardAndAreNumberedByOneCounter) {
    const BikeId bike = Session().playerBikeId;
    const std::string bikeName = GameData::GetInstance().GetBikeDisplayForBikeId(bike).fullName;

    const auto common = UI::CardFactory::CreateCard(MakeCard(Card::Rarity::Common, 3));
    EXPECT_EQ(common->root->GetId(), "card_clone_1");
    EXPECT_EQ(TextIn(*common, "number"), "x3");
    EXPECT_EQ(common->root->Require<Picture>("pic")->GetSprite(),
              Sprites().GetSubsystemSprite(upgrades::Subsystem::Wheels));
    common->HideCountLabel();
    EXPECT_FALSE(common->root->Require("num_cont")->IsVisible());

    const auto blueprint = UI::CardFactory::CreateBlueprintCard({bike, 2});
    // Cards and blueprints share the counter: the card above took 1, so the blueprint gets 2.
    EXPECT_EQ(blueprint->root->GetId(), "blueprint_card_2");
    EXPECT_EQ(TextIn(*blueprint, "bike_name"), bikeName);
    EXPECT_EQ(blueprint->root->Require<Picture>("bike_pic")->GetSprite(), Sprites().GetBikeIcon(bike));

    const auto legendary = UI::CardFactory::CreateCard(MakeCard(Card::Rarity::BikeSpecific, 1));
    EXPECT_EQ(TextIn(*legendary, "bike_name"), bikeName);
    EXPECT_EQ(legendary->root->Require<Picture>("bike_logo")->GetSprite(), Sprites().GetBikeLogo(bike));
}

TEST_F(CardTest, OnlyASubscribedTileSelectsItsCard) {
    const auto special = UI::CardFactory::CreateCard(MakeCard(Card::Rarity::Special, 1));
    const auto extreme = UI::CardFactory::CreateCard(MakeCard(Card::Rarity::Extreme, 2));
    for (const auto* tile : {&special, &extreme}) {
        Get("lobby")->AddChild((*tile)->root);
        (*tile)->Subscribe();
    }
    // Both tiles were subscribed, so this also shows that a subscription can be taken back. The
    // tap on the first tile must then leave the session alone, and only one trigger is logged for
    // two taps.
    special->Unsubscribe();

    Play("tap card_clone_1/card_btn; tap card_clone_2/card_btn");
    EXPECT_EQ(Session().selectedUpgradeCard, extreme->card);
    EXPECT_EQ(CountLogged("[STATE] Trigger show_upgrade_card_info"), 1);
}

TEST_F(CardTest, ARewardHasAnIconAndOnlyCardsAndBlueprintsHaveATile) {
    Reward reward;
    // Card and blueprint are both filled in once and only the type changes below, so it is the
    // type alone that decides which of them is used.
    reward.card = MakeCard(Card::Rarity::Extreme, 4);
    reward.blueprint = {Session().playerBikeId, 5};

    reward.type = Reward::Type::Prestige;
    EXPECT_EQ(RewardSpriteHelper::GetSprite(reward), Sprites().GetGarageIcon());
    // The factory returns null for a reward without a tile, so a caller has to check before using
    // the widget.
    EXPECT_FALSE(UI::RewardWidgetFactory::CreateRewardItemWidget(reward));

    reward.type = Reward::Type::UpgradeCard;
    EXPECT_EQ(RewardSpriteHelper::GetSprite(reward), Sprites().GetSubsystemSprite(upgrades::Subsystem::Wheels));
    EXPECT_EQ(TextIn(*UI::RewardWidgetFactory::CreateRewardItemWidget(reward), "number"), "x4");

    reward.type = Reward::Type::Blueprint;
    EXPECT_EQ(TextIn(*UI::RewardWidgetFactory::CreateRewardItemWidget(reward), "number"), "x5");
}

}  // namespace
}  // namespace quartermile
