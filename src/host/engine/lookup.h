#pragma once

#include <cstddef>
#include <iterator>
#include <source_location>
#include <string_view>

#include "host/engine/assertion.h"

namespace quartermile {

/// What `map` holds under `key`, which only broken content or code can lack: `problem` says what is missing.
template <class Map, class Key>
auto& ValueAt(Map& map, const Key& key, std::string_view problem,
              std::source_location where = std::source_location::current()) {
    const auto found = map.find(key);
    Assert(found != map.end(), problem, where);
    return found->second;
}

/// The item at `index` of `items`, which only broken content or code can lack: `problem` says what is missing.
template <class Items>
auto& ItemAt(Items& items, int index, std::string_view problem,
             std::source_location where = std::source_location::current()) {
    Assert(index >= 0 && static_cast<std::size_t>(index) < std::size(items), problem, where);
    return items[static_cast<std::size_t>(index)];
}

}  // namespace quartermile
