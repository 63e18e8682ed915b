#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "host/services/global_params.h"

namespace quartermile {

class ContentFolder;

/// The keys of every file in data/params/, and the player levels of data/levels.json.
class HeadlessGlobalParams final : public GlobalParams {
public:
    using Value = std::variant<bool, float, Vec2, Vec3, Easing>;

    explicit HeadlessGlobalParams(const ContentFolder& content);

    bool GetBoolParam(std::string_view key) const override;
    float GetFloatParam(std::string_view key) const override;
    Vec2 GetVec2Param(std::string_view key) const override;
    Vec3 GetVec3Param(std::string_view key) const override;
    Easing GetEnumParam(std::string_view key) const override;

    /// A level beyond the highest begins where that one ends.
    int GetTotalPrestigeForLevel(int level) const override;
    int GetPrestigePaceForLevel(int level) const override;

    /// From 1 to the highest level.
    int GetLevelForPrestige(int prestige) const;
    int GetMaxDeclaredPrestigeLevel() const override { return static_cast<int>(levelStarts_.size()) - 1; }
    /// The prestige that fills the bar of the highest level.
    int GetHighestPrestige() const { return levelStarts_.back(); }

private:
    template <class T>
    T Get(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values_;
    /// Where each level begins, and last where the highest ends.
    std::vector<int> levelStarts_{0};
};

}  // namespace quartermile
