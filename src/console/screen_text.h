#pragma once

#include <string>

#include "host/engine/widgets/widget.h"

namespace quartermile {

/// The texts drawn at and below `widget`, joined by blanks.
std::string TextOf(const Widget& widget);

/// The drawn widgets of every shown layout, as an indented tree.
std::string DescribeWidgets();

/// What can be tapped, one a line: its path, a tab, its text.
std::string DescribeTaps();

/// For a player at a terminal: the texts of each layout that no popup covers, then the commands that suit the screen.
std::string DescribeScreen();

}  // namespace quartermile
