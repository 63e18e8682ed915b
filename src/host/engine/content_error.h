#pragma once

#include <stdexcept>

namespace quartermile {

/// A content file or a save that cannot be used; the text names the file and the place.
/// Thrown only while the host reads its files, so it never passes through the logic.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quartermile
