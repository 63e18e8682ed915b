#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quartermile {

using Json = nlohmann::json;

/// One value of a JSON document that knows its place in it. Whatever is not as asked for throws a `ContentError`
/// such as "data/bikes.json: bikes[2].fuel: expected a whole number from 1 to 99".
class DataReader {
public:
    static DataReader Parse(std::string_view text, std::string fileName);
    DataReader(Json document, std::string fileName);

    /// The same value, reading a key that it lacks from the same place in `defaults`: so a save from before a record
    /// gained a key reads that key as `defaults` has it. Only keys asked for by name fall back; the items of a list
    /// and the members of a map are only those that the value holds, and `Find` finds only what it holds.
    DataReader WithDefaults(Json defaults) const;

    /// Fails when the key is missing.
    DataReader operator[](std::string_view key) const;
    std::optional<DataReader> Find(std::string_view key) const;
    std::vector<DataReader> Items(int leastCount = 0) const;
    /// The items of the array under `key`; none when the key is absent.
    std::vector<DataReader> OptionalItems(std::string_view key) const;
    /// In the order of their keys.
    std::vector<std::pair<std::string, DataReader>> Members() const;
    /// The members of the object under `key`; none when the key is absent.
    std::vector<std::pair<std::string, DataReader>> OptionalMembers(std::string_view key) const;
    /// The flag under `key`; false when the key is absent.
    bool OptionalFlag(std::string_view key) const;
    /// Refuses any other key, so that a misspelt optional one is not passed over.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    bool Bool() const;
    int Int(int least = 0, int most = std::numeric_limits<int>::max()) const;
    std::int64_t Int64() const;
    float Float(float least = -1e9f, float most = 1e9f) const;
    std::string String() const;
    /// The enumerator whose name stands at its own number in `names`.
    template <class Enum>
    Enum Named(std::span<const std::string_view> names) const {
        return static_cast<Enum>(IndexIn(names));
    }

    const Json& GetJson() const { return *value_; }
    std::string GetPlace() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    DataReader(std::shared_ptr<const Document> document, const Json& value);
    const Json& Object() const;
    int IndexIn(std::span<const std::string_view> names) const;

    std::shared_ptr<const Document> document_;
    const Json* value_;
    /// The value at the same place in the defaults, when there is one.
    std::shared_ptr<const DataReader> default_;
};

}  // namespace quartermile
