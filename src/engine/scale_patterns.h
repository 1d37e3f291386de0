// The scale's patterns between the basic steps and the chains, each search one producer: it keeps
// its easiest find, in its own search order.
#pragma once

#include "engine/scale_grid.h"

enum class PatternFind : std::uint8_t {
  skyscraper, two_string_kite, turbot_fish, empty_rectangle,
  unique_rectangle, unique_rectangle_extra,
  wing, bug, aligned_pair, aligned_triple,
};

// Two strong links of one digit joined by a weak one (4.0 to 4.3).
bool find_turbot_fish(const ScaleGrid& g, ScaleFind& out);
// Unique rectangles over two boxes, types 1 to 4 (4.5 to 4.8).
bool find_unique_rectangle(const ScaleGrid& g, ScaleFind& out);
// n cells, a hinge seeing the others, that hold n digits among them, all but one confined to
// cells that see each other: the last leaves the cells that see all its places in the set
// (WXYZ- to TUVWXYZ-wings, n from 4 to 7).
bool find_wing(const ScaleGrid& g, int n, ScaleFind& out);
// Bivalue universal grave, types 1 and 2 (5.6, 5.7).
bool find_bug(const ScaleGrid& g, ScaleFind& out);
// Aligned pair exclusion (6.2).
bool find_aligned_pair(const ScaleGrid& g, ScaleFind& out);
// Aligned triple exclusion (7.5): three cells whose digits together would leave a cell that sees
// them all without a digit, or repeat a digit in cells that see each other.
bool find_aligned_triple(const ScaleGrid& g, ScaleFind& out);
