#pragma once

#include <cstddef>
#include <string>

#include "host/engine/widgets/widget.h"

namespace quartermile {

/// The texts drawn at and below `widget`, joined by blanks.
std::string TextOf(const Widget& widget);

/// The drawn widgets of every shown layout, as an indented tree.
std::string DescribeWidgets();

/// What can be tapped, one a line: its path, a tab, its text.
std::string DescribeTaps();

/// The columns of a screen that no terminal shows, as in a pipe: lines of 100 characters after their indent.
inline constexpr std::size_t kUnmeasuredColumns = 102;

/// For a player at a terminal: the texts of each layout that no popup covers, then the commands that suit the screen,
/// in lines of `columns` at most, where no word is longer.
std::string DescribeScreen(std::size_t columns = kUnmeasuredColumns);

}  // namespace quartermile
