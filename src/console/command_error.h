#pragma once

#include <stdexcept>

namespace quartermile {

/// A command that cannot be carried out; the game can be played on.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quartermile
