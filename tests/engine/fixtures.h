// Engine fixtures: puzzles as 81-character strings, or candidate sets laid by hand.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/memory_board.h"
#include "engine/pas_a_pas.h"

// A puzzle of the bank: the solution's digits where the mask holds '1'.
inline std::string masked(const std::string& mask, const std::string& solution) {
  std::string p(81, '.');
  for (std::size_t i = 0; i < 81; ++i) {
    if (mask[i] == '1') p[i] = solution[i];
  }
  return p;
}

class EngineTest : public ::testing::Test {
 protected:
  MemoryBoard board;
  std::unique_ptr<PasAPas> owner = std::make_unique<PasAPas>(board);
  PasAPas& engine = *owner;

  // The puzzle on the playing grid and its candidates built and refreshed.
  void load(const std::string& puzzle) {
    board.load(puzzle);
    engine.init_possibles();
    engine.maj_possibles();
  }

  // Gives cell (l, c) exactly these candidates (and their count); the cell is empty.
  void set_candidates(int l, int c, std::initializer_list<int> digits) {
    for (int k = 1; k <= 10; ++k) engine.possibles(l, c, k) = 0;
    for (int k : digits) engine.possibles(l, c, k) = 1;
    engine.possibles(l, c, 11) = std::uint8_t(digits.size());
  }

  // Removes candidate k from cell (l, c), keeping its count true.
  void remove_candidate(int l, int c, int k) {
    if (engine.possibles(l, c, k) == 0) return;
    engine.possibles(l, c, k) = 0;
    --engine.possibles(l, c, 11);
  }
};

// Bank entry 1 (Newbie, 34 clues): playable to the end with singles alone.
inline const std::string kNewbieMask =
    "101100100001101010111010000101100010010000010010001101000010111010101100001001101";
inline const std::string kNewbieSolution =
    "487561239123879654695423178564138792738692415912754386379245861251386947846917523";

// The candidates present in `before` and gone in `after`, as r<row>c<col>-<digit> tokens in row,
// column and digit order, separated by blanks (the removals sudoku-cli trace prints).
inline std::string removed_candidates(const Possibles& before, const Possibles& after) {
  std::string out;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      for (int k = 1; k <= 9; ++k) {
        if (before(l, c, k) != 1 || after(l, c, k) != 0) continue;
        if (!out.empty()) out += ' ';
        out += 'r' + std::to_string(l) + 'c' + std::to_string(c) + '-' + std::to_string(k);
      }
    }
  }
  return out;
}
