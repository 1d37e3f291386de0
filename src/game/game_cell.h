// A cell of the playing grid as the game keeps it, and a cell's place.
#pragma once

#include <cstdint>

// Who placed a cell's digit.  A clue is drawn on the clue colour and kept from the player while
// the grid is protected; a clue cleared without protection stays a clue, empty, on its colour.
enum class Origin : std::uint8_t { none, clue, player, hint, solver };

// The display roles of a cell of the playing grid.
enum class Ink : std::uint8_t { black, green, red };  // its text colour
enum class TypeSize : std::uint8_t { grid, hint };    // the grid's own font size, or 20 points

struct GameCell {
  int digit = 0;  // 0: empty
  Origin origin = Origin::none;
  Ink ink = Ink::black;
  TypeSize type_size = TypeSize::grid;
  // The player's own pencil marks, bits 1..9; shown only while the cell is empty, and read by
  // nothing but the player.
  std::uint16_t marks = 0;

  bool clue() const { return origin == Origin::clue; }
  // A clue painted as a hint's pattern cell is drawn white, as any other cell.
  bool on_clue_colour() const { return clue() && type_size != TypeSize::hint; }
  friend bool operator==(const GameCell& a, const GameCell& b) {
    return a.digit == b.digit && a.origin == b.origin && a.ink == b.ink &&
           a.type_size == b.type_size && a.marks == b.marks;
  }
  friend bool operator!=(const GameCell& a, const GameCell& b) { return !(a == b); }
};

struct CellPos {
  int row, col;  // 0-based
  friend bool operator==(CellPos a, CellPos b) { return a.row == b.row && a.col == b.col; }
  friend bool operator!=(CellPos a, CellPos b) { return !(a == b); }
};
