/*
 * Holds bools and ints in one map and reports a change only once the map has it, so a handler that
 * reads back sees the new state.
 */
#include "host/engine/blackboard.h"

namespace quartermile {
namespace {

/// False when the key had that value already.
bool Assign(Blackboard::Values& values, std::string_view key, Blackboard::Values::mapped_type value) {
    const auto found = values.find(key);
    if (found == values.end()) return values.emplace(key, value).second;
    // The type is compared too: int 1 over bool true is a change, although both read as 1.
    if (found->second == value) return false;
    found->second = value;
    return true;
}

}  // namespace

bool Blackboard::Has(std::string_view key) const { return values_.contains(key); }

bool Blackboard::GetBoolValue(std::string_view key) const { return GetIntValue(key) != 0; }

int Blackboard::GetIntValue(std::string_view key) const {
    const auto found = values_.find(key);
    // Either type converts to int, so true reads as 1, and an int of 5 reads as true through
    // `GetBoolValue`.
    return found == values_.end() ? 0 : std::visit([](int value) { return value; }, found->second);
}

void Blackboard::SetBoolValue(std::string_view key, bool value) {
    if (Assign(values_, key, value) && onChanged) onChanged(key);
}

void Blackboard::SetIntValue(std::string_view key, int value) {
    if (Assign(values_, key, value) && onChanged) onChanged(key);
}

void Blackboard::Erase(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    // Kept until the call is over: `key` may be a view of it.
    const Values::node_type erased = values_.extract(found);
    // By now the key is gone, and a handler reads 0 for it.
    if (onChanged) onChanged(key);
}

}  // namespace quartermile
