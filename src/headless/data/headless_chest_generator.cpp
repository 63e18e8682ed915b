/*
 * Reads the chest rules once and then fills chests from them by name. `GenerateChest` puts in the
 * rule's fixed cards first and then rolls for each stack of its draws. The counting methods work
 * from the same rules without rolling, so they give the least that a chest will hold, not what a
 * certain chest holds. Reading refuses a rule that could leave a chest without cards.
 */
#include "headless/data/headless_chest_generator.h"

#include <algorithm>

#include "headless/content/content_folder.h"
#include "headless/content/item_json.h"
#include "headless/data/card_draws.h"
#include "host/engine/assertion.h"
#include "host/engine/math_helpers.h"
#include "host/services/game.h"
#include "host/services/game_session.h"

namespace quartermile {
namespace {

constexpr int kMostStacks = 20;
constexpr int kMostCardsInStack = 999;
// Both the chance that marks a draw as sure and the exclusive upper end of the roll against it.
constexpr int kCertain = 100;
constexpr std::array<std::string_view, 6> kChestTypeNames{"Common",    "ShopSmall", "ShopMedium",
                                                          "ShopLarge", "SideJob",   "Tutorial"};

UpgradeCard DrawCard(Card::Rarity rarity, int count) {
    return {PickOne(upgrades::kSubsystems), rarity, PickBikeFor(rarity), count};
}

// A card of a kind already in the chest only raises that entry's count: stacks of 3 and 4 of one
// kind become a single entry of 7.
void AddCards(Chest& chest, const UpgradeCard& card) {
    std::vector<UpgradeCard>& cards = chest.bikeUpgradeCards;
    const auto same = std::ranges::find_if(cards, [&](const UpgradeCard& held) { return held.IsSameKind(card); });
    if (same == cards.end()) {
        cards.push_back(card);
    } else {
        same->count += card.count;
    }
}

}  // namespace

HeadlessChestGenerator::HeadlessChestGenerator(const ContentFolder& content) {
    for (const auto& [name, rule] : content.Read("data/chests.json").Members()) rules_.emplace(name, ReadRule(rule));
}

ChestPtr HeadlessChestGenerator::GenerateChest(std::string_view cardsRule) {
    const auto found = rules_.find(cardsRule);
    // An unknown name gives null and leaves the session's chest type as it was.
    if (found == rules_.end()) return nullptr;
    const auto& [name, rule] = *found;
    Session().chestType = rule.type;

    const auto chest = std::make_shared<Chest>(Chest{name, {}, rule.blueprints});
    for (const UpgradeCard& card : rule.cards) AddCards(*chest, card);
    for (const Draw& draw : rule.draws) {
        for (int stack = 0; stack < draw.stacks; ++stack) {
            // The roll is from 0 to 99, so a chance of 30 keeps the stack on 0 to 29, and a chance
            // of 100 keeps it on every roll.
            if (MathHelpers::RandomIntRange(0, kCertain) >= draw.percentChance) continue;
            // The upper end is exclusive, hence the + 1: least 2 and most 4 give 2, 3 or 4 cards.
            AddCards(*chest, DrawCard(draw.rarity, MathHelpers::RandomIntRange(draw.leastCount, draw.mostCount + 1)));
        }
    }
    return chest;
}

// Only announces the opening; the event carries nothing from the chest.
void HeadlessChestGenerator::OpenChest(const Chest&) { Game::GetInstance().Dispatch(ChestOpenedEvent{}); }

int HeadlessChestGenerator::GetTotalCardsCount(std::string_view cardsRule) const {
    int total = 0;
    for (const Card::Rarity rarity : Card::kRarities) total += GetGuaranteedCardsCount(cardsRule, rarity);
    return total;
}

// Takes the fixed cards and the smallest size of each stack that is sure to come. Two fixed common
// cards and a sure draw of 3 stacks of 2 to 5 common cards make 2 + 3 * 2 = 8. A draw with a
// chance of 99 adds nothing.
int HeadlessChestGenerator::GetGuaranteedCardsCount(std::string_view cardsRule, Card::Rarity rarity) const {
    const Rule& rule = GetRule(cardsRule);
    int count = 0;
    for (const UpgradeCard& card : rule.cards) {
        if (card.rarityType == rarity) count += card.count;
    }
    for (const Draw& draw : rule.draws) {
        if (draw.rarity == rarity && draw.percentChance == kCertain) count += draw.stacks * draw.leastCount;
    }
    return count;
}

// An unknown rule is simply false here, whereas the counting methods assert that it exists.
bool HeadlessChestGenerator::HoldsBlueprints(std::string_view cardsRule) const {
    const auto found = rules_.find(cardsRule);
    return found != rules_.end() && !found->second.blueprints.empty();
}

const HeadlessChestGenerator::Rule& HeadlessChestGenerator::GetRule(std::string_view cardsRule) const {
    Assert(HasRule(cardsRule), "there is no such chest rule");
    return rules_.find(cardsRule)->second;
}

HeadlessChestGenerator::Draw HeadlessChestGenerator::ReadDraw(const DataReader& data) {
    data.AllowOnly({"rarity", "stacks", "least", "most", "chance"});
    const std::optional<DataReader> chance = data.Find("chance");
    Draw draw;
    draw.rarity = data["rarity"].Named<Card::Rarity>(kRarityNames);
    draw.stacks = data["stacks"].Int(1, kMostStacks);
    draw.leastCount = data["least"].Int(1, kMostCardsInStack);
    // Bounded below by the least count, so the range for the stack's size is never empty.
    draw.mostCount = data["most"].Int(draw.leastCount, kMostCardsInStack);
    // A draw without a chance is sure. A chance of 0 is refused.
    draw.percentChance = chance ? chance->Int(1, kCertain) : kCertain;
    return draw;
}

HeadlessChestGenerator::Rule HeadlessChestGenerator::ReadRule(const DataReader& data) {
    data.AllowOnly({"type", "cards", "draws", "blueprints"});
    Rule rule;
    if (const auto type = data.Find("type")) rule.type = type->Named<Chest::Type>(kChestTypeNames);
    for (const DataReader& card : data.OptionalItems("cards")) {
        // Called only to check the range of the count; the card is read as a whole on the next
        // line.
        card["count"].Int(1, kMostCardsInStack);
        rule.cards.push_back(ReadUpgradeCard(card));
    }
    for (const DataReader& draw : data.OptionalItems("draws")) rule.draws.push_back(ReadDraw(draw));
    for (const DataReader& item : data.OptionalItems("blueprints")) rule.blueprints.push_back(ReadBlueprint(item));

    // One draw with a chance of 100 is enough, since a draw has at least one stack and a stack at
    // least one card.
    if (rule.cards.empty() && std::ranges::count(rule.draws, kCertain, &Draw::percentChance) == 0) {
        data.Fail("a chest must be sure to hold a card");
    }
    return rule;
}

}  // namespace quartermile
