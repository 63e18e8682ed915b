#pragma once

namespace quartermile {

class ContentFolder;
class DataReader;

/// Throws `ContentError` unless the parameter is a "$KEY" that has an English text.
void CheckTextKey(const DataReader& text);

/// Checks that every "Reward" parameter in data/definitions/ leads to an entity that `GetReward` can read, and that
/// names only items that exist. Throws `ContentError`.
void CheckRewardDefinitions(const ContentFolder& content);

}  // namespace quartermile
