// New puzzles: a bank entry of the chosen level, disguised by transposition, exchanges of bands,
// stacks, rows and columns inside them, and a renumbering of the digits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "generator/random_source.h"

// A 9x9 table indexed (row, column), both 1..9.
template <typename T>
class Table9 {
 public:
  T& operator()(int l, int c) { return v_[std::size_t((l - 1) * 9 + c - 1)]; }
  T operator()(int l, int c) const { return v_[std::size_t((l - 1) * 9 + c - 1)]; }

 private:
  std::array<T, 81> v_{};
};

using GeneratedSolution = Table9<std::uint8_t>;
using GeneratedMask = Table9<bool>;

// "horizontal" exchanges columns (or stacks), "vertical" rows (or bands).
enum class Direction { horizontal, vertical };

class PuzzleDealer {
 public:
  explicit PuzzleDealer(RandomSource& random) : random_(random) {}

  // Both return the clue count of the drawn entry, which the window shows.
  int new_puzzle(int chosen_level, GeneratedSolution& solution, GeneratedMask& mask);
  int pick_puzzle(int chosen_level, GeneratedSolution& solution, GeneratedMask& mask);

  void disguise(GeneratedSolution& solution, GeneratedMask& mask);

  template <std::size_t N>
  void shuffle_items(std::array<int, N>& items) {
    static_assert(N <= 9);
    shuffle(items.data(), int(N));
  }

  static void swap_lines_or_columns(GeneratedSolution& solution, GeneratedMask& mask,
                                    Direction direction, int x, int y);
  static void swap_bands_or_stacks(GeneratedSolution& solution, GeneratedMask& mask,
                                   Direction direction, int x, int y);
  static void renumber(const std::array<int, 9>& p, GeneratedSolution& solution);

 private:
  void shuffle(int* items, int n);
  int draw_below(int n);  // floor(n r), 0..n-1

  RandomSource& random_;
};
