/*
 * Makes puzzles by filling a random grid, removing clues while one solution remains, and rating
 * what is left. generate repeats this until a puzzle fits the request, sending it through climb
 * first when a high rating is wanted and no technique is named. Both minimal and climb rely on
 * thin_out, which also sets the rating, so a puzzle's clues and rating agree after either. All
 * random choices draw on the one engine random_, so changing the order of draws changes what a
 * seed produces.
 */
#include "generator/puzzle_generator.h"

#include <algorithm>
#include <numeric>

#include "core/bits.h"
#include "engine/chain_use.h"
#include "solver/solver.h"

namespace {

// The cells a clue at cell i (0..80) goes with under the symmetry, itself included.
std::array<int, 2> images(Symmetry s, int i) {
  // For cell 10 (row 1, column 1, from 0) the partner is 70 under central, 16 under mirror and 10
  // itself under diagonal. A cell that is its own partner comes back twice, so callers must do
  // only what can be repeated harmlessly.
  const int r = i / 9, c = i % 9;
  switch (s) {
    case Symmetry::central:
      return {i, 80 - i};
    case Symmetry::diagonal:
      return {i, 9 * c + r};
    case Symmetry::mirror:
      return {i, 9 * r + 8 - c};
    case Symmetry::none:
      break;
  }
  return {i, i};
}

// Depth first on the empty cell with the fewest digits left, the digits in random order.
class GridFiller {
 public:
  explicit GridFiller(std::mt19937_64& random) : random_(random) {}

  bool fill() {
    int best = -1, best_count = 10;
    unsigned best_free = 0;
    // One digit left cannot be bettered, so the scan stops there; a cell with none left further on
    // is found by a deeper call.
    for (int i = 0; i < 81 && best_count > 1; ++i) {
      if (cells[std::size_t(i)] != 0) continue;
      const unsigned free = ~used(i) & 0x3FEu;
      const int n = bit_count(free);
      // A dead end is reported before anything is placed, so the caller has only its own digit to
      // undo.
      if (n == 0) return false;
      if (n < best_count) best = i, best_count = n, best_free = free;
    }
    if (best < 0) return true;
    std::array<int, 9> digits{};
    int n = 0;
    // Bit d stands for digit d, and f &= f - 1 drops the lowest bit: 0x24 gives 2, then 5.
    for (unsigned f = best_free; f != 0; f &= f - 1) digits[std::size_t(n++)] = __builtin_ctz(f);
    std::shuffle(digits.begin(), digits.begin() + n, random_);
    for (int k = 0; k < n; ++k) {
      set(best, digits[std::size_t(k)]);
      if (fill()) return true;
      set(best, 0);
    }
    return false;
  }

  std::array<std::uint8_t, 81> cells{};

 private:
  // Cell 40 gives 1 * 3 + 1 = 4, the centre box.
  static std::size_t box(int i) { return std::size_t(i / 27 * 3 + i % 9 / 3); }
  unsigned used(int i) const {
    return rows_[std::size_t(i / 9)] | columns_[std::size_t(i % 9)] | boxes_[box(i)];
  }
  void set(int i, int d) {
    // The same XOR places and removes. For d = 0 the bit comes from the digit still in the cell,
    // so the cell must be overwritten last; a digit may be set only in an empty cell, or the old
    // one's bit would stay.
    const unsigned bit = 1u << (d != 0 ? d : cells[std::size_t(i)]);
    rows_[std::size_t(i / 9)] ^= bit;
    columns_[std::size_t(i % 9)] ^= bit;
    boxes_[box(i)] ^= bit;
    cells[std::size_t(i)] = std::uint8_t(d);
  }

  std::mt19937_64& random_;
  std::array<unsigned, 9> rows_{}, columns_{}, boxes_{};
};

bool unique(const std::array<std::uint8_t, 81>& clues) {
  Cells grid{};
  std::copy(clues.begin(), clues.end(), grid.begin());
  return count_solutions(grid, 2).count == 1;
}

}  // namespace

std::array<std::uint8_t, 81> PuzzleGenerator::full_grid() {
  GridFiller filler(random_);
  filler.fill();  // an empty grid always fills
  return filler.cells;
}

GeneratedPuzzle PuzzleGenerator::minimal(Symmetry s) {
  GeneratedPuzzle p;
  p.solution = full_grid();
  p.clues = p.solution;
  thin_out(p, s);
  return p;
}

void PuzzleGenerator::thin_out(GeneratedPuzzle& p, Symmetry s) {
  std::array<int, 81> order{};
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), random_);
  for (int i : order) {
    // Already gone with its partner. One pass is enough: removing clues never reduces the
    // solutions, so a clue needed once stays needed.
    if (p.clues[std::size_t(i)] == 0) continue;
    const std::array<int, 2> cells = images(s, i);
    for (int c : cells) p.clues[std::size_t(c)] = 0;
    if (unique(p.clues)) continue;
    // Restoring both cells assumes both were clues, so the pattern must be symmetric on entry.
    for (int c : cells) p.clues[std::size_t(c)] = p.solution[std::size_t(c)];
  }
  p.rating = rater_.rate(p.clues);
}

bool PuzzleGenerator::climb(GeneratedPuzzle& p, const PuzzleRequest& r) {
  std::uniform_int_distribution<int> cell(0, 80);
  for (int step = 0; step < climb_steps; ++step) {
    if (fits_rating(p.rating, r)) return true;
    const int from = cell(random_);
    if (p.clues[std::size_t(from)] == 0) continue;
    GeneratedPuzzle next = p;
    for (int c : images(r.symmetry, from)) next.clues[std::size_t(c)] = 0;
    // The clue taken away leaves several solutions: a few other cells are tried instead.
    bool one_solution = false;
    for (int tried = 0; tried < 16 && !one_solution; ++tried) {
      const int to = cell(random_);
      if (next.clues[std::size_t(to)] != 0 || to == from) continue;
      // The new clue comes from the solution, so that solution still holds, and a unique one must
      // be it.
      for (int c : images(r.symmetry, to)) next.clues[std::size_t(c)] = next.solution[std::size_t(c)];
      one_solution = unique(next.clues);
      if (!one_solution) {
        for (int c : images(r.symmetry, to)) next.clues[std::size_t(c)] = 0;
      }
    }
    if (!one_solution) continue;
    // The added clue may make others needless, so the puzzle is thinned and rated again before the
    // comparison.
    thin_out(next, r.symmetry);
    // An equal rating is accepted too, letting the search move sideways. From 72 with a maximum of
    // 95, a solved 72 or 88 is kept, 71 or 96 is not.
    const bool climbs = next.rating.end == Rating::End::solved &&
                        next.rating.tenths >= p.rating.tenths &&
                        next.rating.tenths <= r.max_tenths;
    if (climbs) p = next;
  }
  return fits_rating(p.rating, r);
}

bool PuzzleGenerator::fits_rating(const Rating& rating, const PuzzleRequest& r) {
  return rating.end == Rating::End::solved && rating.tenths >= r.min_tenths &&
         rating.tenths <= r.max_tenths;
}

std::string cells_text(const std::array<std::uint8_t, 81>& cells) {
  std::string t;
  for (std::uint8_t d : cells) t += d == 0 ? '.' : char('0' + d);
  return t;
}

std::optional<GeneratedPuzzle> PuzzleGenerator::generate(const PuzzleRequest& r) {
  for (long t = 0; t < r.tries; ++t) {
    // Relaxed order is enough, since the flag passes no other data; a climb under way finishes
    // before it is looked at again.
    if (r.stop != nullptr && r.stop->load(std::memory_order_relaxed)) break;
    GeneratedPuzzle p = minimal(r.symmetry);
    if (r.min_tenths >= climb_from_tenths && r.technique.empty() && !climb(p, r)) continue;
    if (!fits_rating(p.rating, r)) continue;
    if (r.technique.empty()) return p;
    const ChainUse use = chain_use(p.clues);
    if (use.completed() && use.uses_technique(r.technique)) return p;
  }
  return std::nullopt;
}
