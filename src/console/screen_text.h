#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

/// `text` in lines of at most `width` characters, broken at blanks; a word longer than that has a line of its own.
/// Everything that the console prints for a reader breaks its lines here.
std::vector<std::string> Broken(std::string_view text, std::size_t width);

/// `text` after `lead`, in lines of `columns` at most, broken as `Broken` breaks them, each line after the first
/// indented by as much as `lead` is wide.
std::string Hanging(std::string_view lead, std::string_view text, std::size_t columns);

/// Each line of `text` that is wider than `columns` broken after its lead: its indent, or, where the line begins
/// with a column ended by two blanks or more, as a table's rows do, that column, where it leaves the text a third of
/// the line at least. Each line ends in a line break.
std::string Fitted(std::string_view text, std::size_t columns);

/// For a player at a terminal: the texts of each layout that no popup covers, then the commands that suit the screen,
/// in lines of `columns` at most, where no word is longer.
std::string DescribeScreen(std::size_t columns = kUnmeasuredColumns);

}  // namespace quartermile
