// The scale's chains, each search one producer of the scale: it finds every step of its kind on
// the grid and keeps the easiest (by value, then by fewest nodes, then in search order).
#pragma once

#include "engine/scale_grid.h"

// What a chain proves, for the rater to name the step.
enum class ChainFind : std::uint8_t {
  x_cycle, y_cycle, xy_cycle,
  forcing_x, forcing_xy,
  nishio,
  cell_forcing, region_forcing,
  contradiction, double_forcing, dynamic_cell, dynamic_region,
};

// Cycles and forcing chains of one candidate (6.5 to 7.0 plus their length).
bool find_forcing_chain(const ScaleGrid& g, ScaleFind& out);
// A candidate whose digit, assumed true, takes itself away through a chain of strong links of
// its digit, at most `max_nodes` long: a fish of so many strong links, worth `tenths`.
bool find_x_chain(const ScaleGrid& g, int max_nodes, int tenths, ScaleFind& out);
// A digit assumed true, followed on its own digit with the grid as it changes, that breaks the
// rule (7.5 plus length).
bool find_nishio(const ScaleGrid& g, ScaleFind& out);
// Cell and unit forcing chains on the grid as it stands (8.0 plus length).
bool find_multiple_chain(const ScaleGrid& g, ScaleFind& out);
// Dynamic forcing chains (8.5 plus length); at level 1 and up the chains also make the removals
// of locked candidates (9.0, 9.5 ... plus length).
bool find_dynamic_chain(const ScaleGrid& g, int level, ScaleFind& out);
