/*
 * Works out, from the game and the options alone, how a single cell is lit relative to the current
 * one, and how many of each digit remain to be placed; nothing is kept between calls.
 */
#include "game/highlights.h"

#include <algorithm>

namespace {

bool same_unit(CellPos a, int row, int col) {
  return a.row == row || a.col == col || (a.row / 3 == row / 3 && a.col / 3 == col / 3);
}

}  // namespace

// The digit's tint is the stronger of the two and wins where both apply.
CellLight cell_light(const GameModel& game, int row, int col, HighlightOptions options) {
  const CellPos current = game.current();
  const GameCell& x = game.cell(row, col);
  const int digit = game.cell(current.row, current.col).digit;
  CellLight light;
  if (options.units && same_unit(current, row, col)) light.tint = Tint::unit;
  if (options.digits && digit != 0) {
    if (x.digit == digit) light.tint = Tint::same_digit;
    // The mask keeps one bit, so digit 4 gives 16 or 0; a filled cell leaves marks at 0.
    if (x.digit == 0) light.marks = x.marks & (1u << digit);
  }
  light.conflict_sign = options.conflict_sign && x.digit != 0 && x.ink == Ink::red;
  return light;
}

std::array<int, 10> digits_left(const GameModel& game) {
  std::array<int, 10> left{};
  // Index 0 stands for no digit and stays 0.
  std::fill(left.begin() + 1, left.end(), 9);
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) {
      const int d = game.digit(row, col);
      // A tenth copy of a digit leaves 0, not -1.
      if (d != 0) left[std::size_t(d)] = std::max(0, left[std::size_t(d)] - 1);
    }
  }
  return left;
}
