#pragma once

#include <array>
#include <string_view>

#include "headless/content/data_reader.h"
#include "host/services/career_data.h"
#include "host/services/game_data.h"
#include "host/services/reward.h"
#include "host/services/reward_names.h"

/// The JSON form of items, shared by the content and the saves; docs/content.md shows it. A reader throws
/// `ContentError`, also for an id that the game data does not know.
namespace quartermile {

// The names of enumerators, for `DataReader::Named` and `NameOf`. Those of subsystems, rarities and reward types
// come with host/services/reward_names.h.
inline constexpr std::array<std::string_view, 4> kBikeClassNames{"A", "B", "C", "D"};
inline constexpr std::array<std::string_view, 2> kTrackLengthNames{"QuarterMile", "HalfMile"};

BikeId ReadBikeId(const DataReader& data);
HelmetId ReadHelmetId(const DataReader& data);
NitroEffectId ReadNitroEffectId(const DataReader& data);
CardsDropRule ReadCardsDropRule(const DataReader& data);
/// A key, without its "$", that has an English text.
std::string ReadTextKey(const DataReader& data);
/// The same with its "$", as a definition gives it to a label.
void CheckLabelKey(const DataReader& data);

/// One level for all subsystems, or an object of levels by subsystem in which those left out are 0.
upgrades::Levels ReadLevels(const DataReader& data);
UpgradeCard ReadUpgradeCard(const DataReader& data);
Blueprint ReadBlueprint(const DataReader& data);
Chest ReadChest(const DataReader& data);
Reward ReadReward(const DataReader& data);
/// An array of rewards.
RewardList ReadRewardList(const DataReader& data);

Json ToJson(const upgrades::Levels& levels);
Json ToJson(const UpgradeCard& card);
Json ToJson(const Blueprint& blueprint);
Json ToJson(const Chest& chest);
Json ToJson(const Reward& reward);

}  // namespace quartermile
