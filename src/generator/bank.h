// The puzzle bank: 40 ready-made puzzles, entries 8 n + 1 to 8 n + 8 for level n (0 to 4).
#pragma once

#include <array>

struct BankEntry {
  const char* mask;      // 81 characters, '1' where the cell is a clue shown at the start
  const char* solution;  // 81 digits of the complete grid
};

extern const std::array<BankEntry, 40> puzzle_bank;
