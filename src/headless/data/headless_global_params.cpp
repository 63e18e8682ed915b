/*
 * Reads every tunable and the level table once, at construction, and answers lookups from memory
 * afterwards. Each entry in data/params becomes a typed `Value` in one map shared by all its
 * files; a wrong kind, a repeated key or a missing known key stops the load. The paces in
 * data/levels.json are summed into `levelStarts_`, on which the three prestige methods work by
 * index or binary search.
 */
#include "headless/data/headless_global_params.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "headless/content/content_folder.h"
#include "host/engine/assertion.h"
#include "host/engine/content_error.h"
#include "host/engine/format.h"

namespace quartermile {
namespace {

/// By `ParamKind`, which is in the order of `HeadlessGlobalParams::Value`.
constexpr std::string_view kKindNames[] = {"a flag", "a number", "an array of two numbers", "an array of three numbers",
                                           "the name of an easing"};

// The JSON type alone picks the alternative, so a whole number such as 3 is stored as a float too.
// An array of any other length falls through to the last `Fail`, which does not return.
HeadlessGlobalParams::Value ReadValue(const DataReader& data) {
    const Json& json = data.GetJson();
    if (json.is_boolean()) return data.Bool();
    if (json.is_number()) return data.Float();
    if (json.is_string()) {
        const std::optional<Easing> easing = EasingFromName(data.String());
        if (!easing) data.Fail(Format("there is no easing \"%s\"", data.String()));
        return *easing;
    }
    if (json.is_array()) {
        const std::vector<DataReader> axes = data.Items();
        if (axes.size() == 2) return Vec2{axes[0].Float(), axes[1].Float()};
        if (axes.size() == 3) return Vec3{axes[0].Float(), axes[1].Float(), axes[2].Float()};
    }
    data.Fail("expected a flag, a number, an array of two or three numbers, or the name of an easing");
}

}  // namespace

HeadlessGlobalParams::HeadlessGlobalParams(const ContentFolder& content) {
    // Checked here, as the game reads most of them only once a race is under way.
    for (const DataReader& file : content.ReadAll("data/params")) {
        for (const auto& [key, value] : file.Members()) {
            const Value read = ReadValue(value);
            // A key of the game's own is of its kind; others are a game team's, for code of its own.
            const auto known = std::ranges::find(kParamKeys, key, &ParamKey::name);
            // The variant's index stands for the kind, so `Value` and `ParamKind` must keep the
            // same order.
            if (known != std::end(kParamKeys) && read.index() != static_cast<std::size_t>(known->kind)) {
                value.Fail(Format("expected %s", kKindNames[static_cast<int>(known->kind)]));
            }
            // `emplace` leaves an existing entry alone and reports false, so no file can quietly
            // override another.
            if (!values_.emplace(key, read).second) value.Fail("is also defined in another file");
        }
    }
    // Done after all files are read, as a key may stand in any of them.
    for (const ParamKey& key : kParamKeys) {
        if (!values_.contains(key.name)) {
            throw ContentError(Format("%s: \"%s\" is missing", content.PathOf("data/params"), key.name));
        }
    }
    // Paces of 100 and 150 give starts of 0, 100 and 250. Each pace is at least 1, which keeps the
    // list ascending for the binary search, and its upper bound keeps the sum within an int.
    for (const DataReader& pace : content.Read("data/levels.json")["prestigePerLevel"].Items(1)) {
        const int start = levelStarts_.back();
        levelStarts_.push_back(start + pace.Int(1, std::numeric_limits<int>::max() - start));
    }
}

// The type must match exactly: nothing is converted, so asking for a float under a flag's key is
// an assertion failure.
template <class T>
T HeadlessGlobalParams::Get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) AssertionFailed(Format("data/params has no key \"%s\"", key));
    const T* value = std::get_if<T>(&found->second);
    if (!value) AssertionFailed(Format("the key \"%s\" of data/params is of another type", key));
    return *value;
}

bool HeadlessGlobalParams::GetBoolParam(std::string_view key) const { return Get<bool>(key); }
float HeadlessGlobalParams::GetFloatParam(std::string_view key) const { return Get<float>(key); }
Vec2 HeadlessGlobalParams::GetVec2Param(std::string_view key) const { return Get<Vec2>(key); }
Vec3 HeadlessGlobalParams::GetVec3Param(std::string_view key) const { return Get<Vec3>(key); }
Easing HeadlessGlobalParams::GetEnumParam(std::string_view key) const { return Get<Easing>(key); }

// With starts 0, 100 and 250, level 2 gives 100, and level 3 or higher gives 250. A level below 1
// counts as 1.
int HeadlessGlobalParams::GetTotalPrestigeForLevel(int level) const {
    return levelStarts_[std::clamp(level, 1, GetMaxDeclaredPrestigeLevel() + 1) - 1];
}

int HeadlessGlobalParams::GetPrestigePaceForLevel(int level) const {
    level = std::clamp(level, 1, GetMaxDeclaredPrestigeLevel());
    return levelStarts_[level] - levelStarts_[level - 1];
}

// The number of starts not above the prestige is the level: with 0, 100 and 250, 99 gives 1 and
// 100 gives 2. At 250 the count is 3, which the clamp brings back to 2.
int HeadlessGlobalParams::GetLevelForPrestige(int prestige) const {
    const auto levelsBegun = std::ranges::upper_bound(levelStarts_, prestige) - levelStarts_.begin();
    return std::clamp(static_cast<int>(levelsBegun), 1, GetMaxDeclaredPrestigeLevel());
}

}  // namespace quartermile
