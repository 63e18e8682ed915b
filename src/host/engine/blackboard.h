#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace quartermile {

/// Values by key. A key never set reads false or 0; `Has` tells it from one set to that.
class Blackboard {
public:
    using Values = std::map<std::string, std::variant<bool, int>, std::less<>>;

    bool Has(std::string_view key) const;
    bool GetBoolValue(std::string_view key) const;
    int GetIntValue(std::string_view key) const;
    void SetBoolValue(std::string_view key, bool value);
    void SetIntValue(std::string_view key, int value);
    void Erase(std::string_view key);

    const Values& GetValues() const { return values_; }

    /// Called with the key after a value really changed.
    std::function<void(std::string_view key)> onChanged;

private:
    Values values_;
};

}  // namespace quartermile
