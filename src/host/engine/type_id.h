#pragma once

namespace quartermile {

/// Identifies a type by an address, which is cheaper to compare and to hash than `std::type_index`.
using TypeId = const void*;

template <class T>
struct TypeTag {
    static constexpr char kAnchor = 0;
};

template <class T>
inline constexpr TypeId kTypeId = &TypeTag<T>::kAnchor;

}  // namespace quartermile
