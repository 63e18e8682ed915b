#pragma once

namespace quartermile {

class ContentFolder;

/// Checks that every "Reward" parameter in data/definitions/ leads to an entity that `GetReward` can read, and that
/// names only items that exist. Throws `ContentError`.
void CheckRewardDefinitions(const ContentFolder& content);

}  // namespace quartermile
