// What the playing grid lights up around the current cell: its row, column and box in a light
// tint; every cell holding its digit, and that digit's pencil marks, in a second tint; and a
// sign that does not rest on hue for a digit shown red.
#pragma once

#include <array>
#include <cstdint>

#include "game/game_model.h"

struct HighlightOptions {
  bool units = true;
  bool digits = true;
  bool conflict_sign = true;
};

enum class Tint : std::uint8_t { none, unit, same_digit };

struct CellLight {
  Tint tint = Tint::none;
  unsigned marks = 0;  // the marks of the current digit, as bits 1..9
  bool conflict_sign = false;
};

CellLight cell_light(const GameModel& game, int row, int col, HighlightOptions options);

// How many of each digit 1..9 are still to place: 9 less those in the grid, never below 0.
std::array<int, 10> digits_left(const GameModel& game);
