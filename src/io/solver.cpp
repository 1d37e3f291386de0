#include "io/solver.h"

#include <cstdint>

namespace {

// The grid is held per digit: where the digit may still go, as three bands of 27 bits.
//
//   cell i (0..80, reading order):  band i / 27,  bit i % 27 = 9 * (row in band) + column
//
//   band bits   0  1  2 |  3  4  5 |  6  7  8        boxes of the band: bits 0-2, 9-11, 18-20,
//               9 10 11 | 12 13 14 | 15 16 17        then 3-5, 12-14, 21-23, then 6-8, 15-17, 24-26
//              18 19 20 | 21 22 23 | 24 25 26
//
// A placed digit keeps its own bit and loses every bit its cell sees.  Candidates of a cell, as
// returned to the caller, are 9 bits: bit d-1 for digit d.
using Bits = std::uint32_t;
using Mask = std::uint16_t;

constexpr Bits band_all = (1u << 27) - 1;
constexpr Bits row_bits = 0x1FF;
constexpr Bits column_bits = 1u | 1u << 9 | 1u << 18;
constexpr Bits segment_bits = 7;  // three cells of a row inside one box
constexpr Bits box_bits = segment_bits | segment_bits << 9 | segment_bits << 18;

constexpr int band_of(int cell) { return cell / 27; }
constexpr Bits bit_of_cell(int cell) { return 1u << (cell % 27); }
constexpr int cell_of(int band, int bit) { return band * 27 + bit; }

int lowest(Bits b) { return __builtin_ctz(b); }
int bits_in(Bits b) { return __builtin_popcount(b); }
int lowest_digit(Mask m) { return lowest(m) + 1; }
Mask digit_bit(int digit) { return Mask(1u << (digit - 1)); }

struct Tables {
  Bits seen_in_band[27];  // the cells of the band that a cell sees, itself included
  // In one band or one stack a digit takes one cell in each of the three lines and in each of
  // the three boxes, so the line-box pairs it uses form a permutation.  `keep[s]` is the union of
  // the permutations inside the set s of pairs still open (bit 3 * line + box); 0 means none fits.
  std::uint16_t keep[512];
  Bits cells_of_pairs[512];        // for a band: the cells of the pairs, as band bits
  Bits columns_of[8];              // the band bits of up to three neighbouring columns
  std::uint8_t boxes_of_row[512];  // the boxes that a row's 9 bits touch
  std::uint16_t lone_in_row[512];  // a row's 9 bits when just one is set, else 0
};

constexpr Tables tables = [] {
  Tables t{};
  for (int j = 0; j < 27; ++j) {
    const int r = j / 9;
    const int c = j % 9;
    t.seen_in_band[j] = (row_bits << (9 * r)) | (column_bits << c) | (box_bits << (c / 3 * 3));
  }
  constexpr int permutations[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                      {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  for (int s = 0; s < 512; ++s) {
    for (const auto& p : permutations) {
      const int pairs = 1 << p[0] | 1 << (3 + p[1]) | 1 << (6 + p[2]);
      if ((s & pairs) == pairs) t.keep[s] |= std::uint16_t(pairs);
    }
    for (int pair = 0; pair < 9; ++pair) {
      if (s & (1 << pair)) t.cells_of_pairs[s] |= segment_bits << (3 * pair);
    }
  }
  for (int row = 0; row < 512; ++row) {
    if ((row & (row - 1)) == 0) t.lone_in_row[row] = std::uint16_t(row);
    for (int k = 0; k < 3; ++k) {
      if (row & (segment_bits << (3 * k))) t.boxes_of_row[row] |= std::uint8_t(1 << k);
    }
  }
  for (int m = 0; m < 8; ++m) {
    for (int c = 0; c < 3; ++c) {
      if (m & (1 << c)) t.columns_of[m] |= column_bits << c;
    }
  }
  return t;
}();

// A grid in the middle of the search.  The steps that return a Boolean return false when the grid
// turns out to have no completion; the grid is then left half-updated and must be dropped.
class Board {
 public:
  bool load(const Cells& grid) {
    for (auto& digit : where_) digit = {band_all, band_all, band_all};
    open_ = {band_all, band_all, band_all};
    for (int cell = 0; cell < 81; ++cell) {
      const int v = grid[cell];
      if (v < 0 || v > 9) return false;
      if (v != 0 && !place(cell, v)) return false;
    }
    return settle();
  }

  bool complete() const { return (open_[0] | open_[1] | open_[2]) == 0; }

  int value(int cell) const {
    if (open_[band_of(cell)] & bit_of_cell(cell)) return 0;
    return lowest(candidates(cell)) + 1;
  }

  Mask candidates(int cell) const {
    Mask m = 0;
    for (int d = 0; d < 9; ++d) {
      if (where_[d][band_of(cell)] & bit_of_cell(cell)) m |= Mask(1u << d);
    }
    return m;
  }

  Cells cells() const {
    Cells out{};
    for (int cell = 0; cell < 81; ++cell) out[cell] = value(cell);
    return out;
  }

  // The cell to branch on: of the open cells with two candidates, the one that sees the most
  // open cells, as each choice there reaches furthest; when no cell has two, the first with the
  // fewest candidates.
  int branch_cell() const {
    int best = -1;
    int best_seen = -1;
    for (int band = 0; band < 3; ++band) {
      const Counts counts = candidate_counts(band);
      const Bits other_a = open_[band == 0 ? 1 : 0];
      const Bits other_b = open_[band == 2 ? 1 : 2];
      for (Bits pairs = counts.two & ~counts.three & open_[band]; pairs != 0; pairs &= pairs - 1) {
        const int j = lowest(pairs);
        const Bits column = column_bits << (j % 9);
        const int seen = bits_in(tables.seen_in_band[j] & open_[band]) +
                         bits_in((other_a & column) | (other_b & column) << 1);
        if (seen > best_seen) best = cell_of(band, j), best_seen = seen;
      }
    }
    if (best >= 0) return best;
    int best_count = 10;
    for (int cell = 0; cell < 81; ++cell) {
      if (value(cell) != 0) continue;
      const int n = bits_in(candidates(cell));
      if (n < best_count) best = cell, best_count = n;
    }
    return best;
  }

  int first_open() const {
    for (int band = 0; band < 3; ++band) {
      if (open_[band] != 0) return cell_of(band, lowest(open_[band]));
    }
    return -1;
  }

  bool place(int cell, int digit) { return place_bit(digit - 1, band_of(cell), cell % 27); }

  // Narrows every digit and band that changed, then places the naked singles, until nothing
  // moves.  Hidden singles come out of the narrowing: a box or column left with one cell for a
  // digit leaves one cell in that cell's row.
  bool settle() {
    unsigned bands = 0;  // the bands changed since the last look for naked singles
    for (;;) {
      unsigned digits = 0;  // the digits whose stacks are due
      while (dirty_ != 0) {
        const int i = lowest(dirty_);
        dirty_ &= dirty_ - 1;
        bands |= 1u << (i % 3);
        digits |= 1u << (i / 3);
        if (!narrow(i / 3, i % 3)) return false;
      }
      for (; digits != 0; digits &= digits - 1) {
        if (!narrow_stacks(lowest(digits))) return false;
      }
      if (dirty_ != 0) continue;
      bool found = false;
      if (!naked_singles(bands, &found)) return false;
      if (!found) return true;
      bands = 0;
    }
  }

 private:
  struct Counts {
    Bits one, two, three;  // the cells of a band with at least one, two, three candidates
  };

  Counts candidate_counts(int band) const {
    Counts n{0, 0, 0};
    for (const auto& digit : where_) {
      n.three |= n.two & digit[band];
      n.two |= n.one & digit[band];
      n.one |= digit[band];
    }
    return n;
  }

  void clear(int d, int band, Bits cells) {
    const Bits before = where_[d][band];
    where_[d][band] = before & ~cells;
    dirty_ |= unsigned((before & cells) != 0) << (3 * d + band);
  }

  // Puts d alone in its row, box and column within the band; narrowing the band does the rest.
  bool place_bit(int d, int band, int j) {
    const Bits bit = 1u << j;
    if ((where_[d][band] & bit) == 0) return false;
    where_[d][band] &= ~tables.seen_in_band[j] | bit;
    dirty_ |= 1u << (3 * d + band);
    return true;
  }

  // Keeps the cells of digit d in the band that fit a line-box permutation, then gives d the open
  // cells left alone in their rows, taking them from the other digits and their columns from the
  // other bands.
  bool narrow(int d, int band) {
    Bits& w = where_[d][band];
    const int pairs = tables.boxes_of_row[w & row_bits] |
                      tables.boxes_of_row[(w >> 9) & row_bits] << 3 |
                      tables.boxes_of_row[w >> 18] << 6;
    const int kept = tables.keep[pairs];
    if (kept == 0) return false;
    w &= tables.cells_of_pairs[kept];
    const Bits lone =
        (tables.lone_in_row[w & row_bits] | tables.lone_in_row[(w >> 9) & row_bits] << 9 |
         tables.lone_in_row[w >> 18] << 18) &
        open_[band];
    if (lone != 0) {
      open_[band] &= ~lone;
      for (int e = 0; e < 9; ++e) {
        if (e != d) clear(e, band, lone);
      }
      const Bits columns = (lone | lone >> 9 | lone >> 18) & row_bits;
      const Bits column_cells = columns | columns << 9 | columns << 18;
      clear(d, band == 0 ? 1 : 0, column_cells);
      clear(d, band == 2 ? 1 : 2, column_cells);
    }
    return true;
  }

  // The same permutation rule down each stack, on the columns that d may still take in each
  // band; skipped while those columns are as they were at the last pass.
  bool narrow_stacks(int d) {
    auto& w = where_[d];
    Bits columns[3];  // by band: the columns where d may go, as 9 bits
    for (int band = 0; band < 3; ++band) {
      columns[band] = (w[band] | w[band] >> 9 | w[band] >> 18) & row_bits;
    }
    const Bits all = columns[0] | columns[1] << 9 | columns[2] << 18;
    if (all == stacks_done_[d]) return true;
    stacks_done_[d] = all;
    for (int stack = 0; stack < 3; ++stack) {
      const int shift = 3 * stack;
      const int pairs = (columns[0] >> shift & 7) | (columns[1] >> shift & 7) << 3 |
                        (columns[2] >> shift & 7) << 6;
      const int kept = tables.keep[pairs];
      if (kept == 0) return false;
      const int dropped = pairs & ~kept;
      for (int band = 0; band < 3 && dropped != 0; ++band) {
        clear(d, band, tables.columns_of[(dropped >> (3 * band)) & 7] << shift);
      }
    }
    return true;
  }

  bool naked_singles(unsigned bands, bool* found) {
    for (int band = 0; band < 3; ++band) {
      if ((bands & (1u << band)) == 0) continue;
      const Counts counts = candidate_counts(band);
      if (open_[band] & ~counts.one) return false;
      for (Bits lone = open_[band] & ~counts.two; lone != 0; lone &= lone - 1) {
        const int j = lowest(lone);
        if ((open_[band] & (1u << j)) == 0) continue;
        int d = 0;
        while ((where_[d][band] & (1u << j)) == 0) {
          if (++d == 9) return false;
        }
        if (!place_bit(d, band, j)) return false;
        *found = true;
      }
    }
    return true;
  }

  std::array<std::array<Bits, 3>, 9> where_{};  // by digit 0..8, then band
  std::array<Bits, 3> open_{};                  // cells without a digit yet
  std::array<Bits, 9> stacks_done_{};           // by digit: the columns seen by the last stack pass
  unsigned dirty_ = 0;  // bit 3 * digit + band: cells changed since the band was narrowed
};

// Depth-first search over settled grids, counting completions up to a limit and keeping the
// first one it meets.
class Search {
 public:
  explicit Search(const StopCheck& stop)
      : stop_(stop), last_check_(std::chrono::steady_clock::now()) {}

  // Completions of `from` (settled), up to `limit`; the first one goes to `*first`.
  int count(const Board& from, int limit, Board* first) {
    found_ = 0;
    limit_ = limit;
    first_ = first;
    explore(from);
    return found_;
  }

  // Branching on the first open cell in reading order with digits ascending, the first
  // completion met is the smallest.  Gives up (false) after `budget` steps, since this order
  // can be very slow on grids with few completions.
  bool first_in_reading_order(const Board& from, std::uint64_t budget, Board* first) {
    budget_ = budget;
    in_reading_order_ = true;
    const int found = count(from, 1, first);
    in_reading_order_ = false;
    budget_ = UINT64_MAX;
    return found == 1;
  }

  bool stopped() const { return stopped_; }

 private:
  bool done() const { return found_ >= limit_ || stopped_ || budget_ == 0; }

  void explore(const Board& board) {
    if (stop_requested() || budget_ == 0) return;
    --budget_;
    if (board.complete()) {
      if (found_++ == 0) *first_ = board;
      return;
    }
    const int cell = in_reading_order_ ? board.first_open() : board.branch_cell();
    for (Mask m = board.candidates(cell); m != 0 && !done(); m &= m - 1) {
      Board next = board;
      if (next.place(cell, lowest_digit(m)) && next.settle()) explore(next);
    }
  }

  bool stop_requested() {
    if (!stop_.requested || (steps_++ & 127) != 0) return stopped_;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_check_ >= stop_.interval) {
      last_check_ = now;
      stopped_ = stop_.requested();
    }
    return stopped_;
  }

  const StopCheck& stop_;
  std::chrono::steady_clock::time_point last_check_;
  unsigned steps_ = 0;
  bool stopped_ = false;
  int found_ = 0;
  int limit_ = 1;
  Board* first_ = nullptr;
  std::uint64_t budget_ = UINT64_MAX;
  bool in_reading_order_ = false;
};

// Enough steps for grids with many completions, where the reading order seldom backs up.
constexpr std::uint64_t reading_order_budget = 100;

}  // namespace

Cells cells_of(std::string_view text) {
  Cells cells{};
  for (std::size_t i = 0; i < cells.size() && i < text.size(); ++i) {
    if (text[i] >= '1' && text[i] <= '9') cells[i] = text[i] - '0';
  }
  return cells;
}

// With one completion the search has settled the answer.  With more, a short search in reading
// order usually finds the smallest; failing that, the free cells are fixed in reading order, each
// to its smallest digit that still has a completion.  `witness`, a completion of the cells fixed
// so far, spares the checks of its own digits: a cell keeps the witness's digit unless a smaller
// digit also completes, which then gives the new witness.
SolveResult smallest_completion(const Cells& grid, const StopCheck& stop) {
  Board fixed;
  if (!fixed.load(grid)) return SolveResult{SolveStatus::no_solution, grid};
  Search search(stop);
  Board witness;
  const int completions = search.count(fixed, 2, &witness);
  if (search.stopped()) return SolveResult{SolveStatus::stopped, grid};
  if (completions == 0) return SolveResult{SolveStatus::no_solution, grid};
  if (completions > 1 && search.first_in_reading_order(fixed, reading_order_budget, &witness)) {
    return SolveResult{SolveStatus::solved, witness.cells()};
  }
  if (search.stopped()) return SolveResult{SolveStatus::stopped, grid};
  for (int cell = 0; cell < 81 && completions > 1 && !fixed.complete(); ++cell) {
    if (fixed.value(cell) != 0) continue;
    int digit = witness.value(cell);
    for (Mask smaller = fixed.candidates(cell) & Mask(digit_bit(digit) - 1); smaller != 0;
         smaller &= smaller - 1) {
      Board trial = fixed;
      const int d = lowest_digit(smaller);
      const bool completes =
          trial.place(cell, d) && trial.settle() && search.count(trial, 1, &witness) == 1;
      if (search.stopped()) return SolveResult{SolveStatus::stopped, grid};
      if (completes) {
        digit = d;
        break;
      }
    }
    fixed.place(cell, digit);  // the witness completes it, so neither step fails
    fixed.settle();
  }
  return SolveResult{SolveStatus::solved, witness.cells()};
}
