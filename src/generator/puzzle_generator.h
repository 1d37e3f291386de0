// Random puzzles with one solution and no clue to spare, in the symmetry chosen, rated on the
// difficulty scale; kept only when they fit the rating or the chain technique asked for, or
// climbed from toward harder ones.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/rater.h"

// The clue pattern's symmetry: none, a half turn about the centre, a reflection in the main
// diagonal, or in the middle column.
enum class Symmetry { none, central, diagonal, mirror };

struct PuzzleRequest {
  Symmetry symmetry = Symmetry::none;
  int min_tenths = 0, max_tenths = 1000;  // the rating wanted, both ends included
  // A technique the hint chain must use on its way to the solution, by its name in the chain,
  // or none.
  std::string_view technique;
  // How many minimal puzzles to make before giving up: some requests no puzzle meets (a
  // jellyfish in an easy puzzle).
  long tries = 200000;
  // Polled at each try: set, the search gives up.  It may be set from another thread.
  const std::atomic<bool>* stop = nullptr;
};

// Cells of a puzzle or a solution as 81 characters, '.' for an empty cell.
std::string cells_text(const std::array<std::uint8_t, 81>& cells);

struct GeneratedPuzzle {
  std::array<std::uint8_t, 81> clues{}, solution{};  // cell (l, c) at 9 (l - 1) + c - 1
  Rating rating;
};

class PuzzleGenerator {
 public:
  explicit PuzzleGenerator(std::uint64_t seed) : random_(seed) {}
  // The same seed gives the same puzzles again.
  void seed(std::uint64_t s) { random_.seed(s); }

  // A random complete grid, then its clues taken away in random order, a cell with its mirror
  // images at a time, while the puzzle keeps one solution: no clue, or set of images, can go.
  GeneratedPuzzle minimal(Symmetry s);
  // Minimal puzzles until one fits the request, or none after its number of tries.  From a
  // rating of 9.0 up, which random minimal puzzles reach less than once a second, each try
  // climbs from a minimal puzzle toward harder ones.
  std::optional<GeneratedPuzzle> generate(const PuzzleRequest& r);

  static constexpr int climb_from_tenths = 90;
  static constexpr int climb_steps = 300;

 private:
  std::array<std::uint8_t, 81> full_grid();
  // Takes clues away in random order, with their images, while one solution remains; rates.
  void thin_out(GeneratedPuzzle& p, Symmetry s);
  // Swaps of a clue for another cell of the solution, thinned out again, kept while the rating
  // does not fall nor pass the band: true once the puzzle is in the band.
  bool climb(GeneratedPuzzle& p, const PuzzleRequest& r);
  static bool fits_rating(const Rating& rating, const PuzzleRequest& r);

  std::mt19937_64 random_;
  Rater rater_;
};
