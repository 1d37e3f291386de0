#include "solver/solver.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/bits.h"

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
//
// The nine digits of a band lie side by side, padded to twelve, so that a step on all of them
// (taking a cell from every digit, counting candidates, finding each digit's columns) is three
// vector operations.
using Bits = std::uint32_t;
using Mask = std::uint16_t;
using Lanes = Bits __attribute__((vector_size(16)));  // four digits of one band
constexpr int lanes_in_band = 12;
using BandDigits = std::array<Bits, lanes_in_band>;

Lanes lanes_of(const BandDigits& band, int k) {
  Lanes v;
  std::memcpy(&v, &band[std::size_t(4 * k)], sizeof v);
  return v;
}

void set_lanes(BandDigits& band, int k, Lanes v) {
  std::memcpy(&band[std::size_t(4 * k)], &v, sizeof v);
}

// Bit i set when lane i is all ones (the lanes being all ones or zero).
int lane_bits(Lanes v) {
#if defined(__SSE2__)
  return _mm_movemask_ps(_mm_castsi128_ps(__m128i(v)));
#else
  return int((v[0] & 1) | (v[1] & 2) | (v[2] & 4) | (v[3] & 8));
#endif
}

constexpr Bits band_all = (1u << 27) - 1;
constexpr Bits row_bits = 0x1FF;
constexpr Bits column_bits = 1u | 1u << 9 | 1u << 18;
constexpr Bits segment_bits = 7;  // three cells of a row inside one box
constexpr Bits box_bits = segment_bits | segment_bits << 9 | segment_bits << 18;

constexpr int band_of(int cell) { return cell / 27; }
constexpr Bits bit_of_cell(int cell) { return 1u << (cell % 27); }
constexpr int cell_of(int band, int bit) { return band * 27 + bit; }

int lowest(Bits b) { return __builtin_ctz(b); }
int lowest_digit(Mask m) { return lowest(m) + 1; }

struct Tables {
  Bits seen_in_band[27];  // the cells of the band that a cell sees, itself included
  // In one band or one stack a digit takes one cell in each of the three lines and in each of
  // the three boxes, so the line-box pairs it uses form a permutation.  `keep[s]` is the union of
  // the permutations inside the set s of pairs still open (bit 3 * line + box); 0 means none fits.
  std::uint16_t keep[512];
  Bits kept_cells[512];  // for a band: the cells of the pairs that `keep` gives
  Bits columns_of[8];    // the band bits of up to three neighbouring columns
  // By row of the band, then the row's 9 bits: in the low word the bits when just one is set
  // (else 0), in the high word the boxes they touch, both where the row lies in the band and
  // in the pair set, so that the three rows' entries are simply joined.
  std::uint64_t rows[3][512];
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
      if (t.keep[s] & (1 << pair)) t.kept_cells[s] |= segment_bits << (3 * pair);
    }
  }
  for (int row = 0; row < 512; ++row) {
    for (int r = 0; r < 3; ++r) {
      if ((row & (row - 1)) == 0) t.rows[r][row] = std::uint64_t(row) << (9 * r);
      for (int k = 0; k < 3; ++k) {
        if (row & (segment_bits << (3 * k))) t.rows[r][row] |= std::uint64_t(1) << (32 + 3 * r + k);
      }
    }
  }
  for (int m = 0; m < 8; ++m) {
    for (int c = 0; c < 3; ++c) {
      if (m & (1 << c)) t.columns_of[m] |= column_bits << c;
    }
  }
  return t;
}();

// The 27 units: rows 0-8, then boxes 9-17, then columns 18-26, each in reading order.  Inside a
// unit its cells are numbered 0-8 in reading order, and a set of them is 9 bits.
constexpr int unit_count = 27;

// The cells of `unit` that are set in the three bands.
Mask unit_bits(const std::array<Bits, 3>& bands, int unit) {
  if (unit < 9) return Mask(bands[unit / 3] >> (9 * (unit % 3)) & row_bits);
  if (unit < 18) {
    const Bits b = bands[(unit - 9) / 3] >> (3 * ((unit - 9) % 3));
    return Mask((b & 7) | (b >> 6 & 070) | (b >> 12 & 0700));
  }
  Mask m = 0;
  for (int band = 0; band < 3; ++band) {
    const Bits b = bands[band] >> (unit - 18);
    m |= Mask(((b & 1) | (b >> 8 & 2) | (b >> 16 & 4)) << (3 * band));
  }
  return m;
}

// The inverse: the cells of `unit` given as 9 bits, as band bits.
std::array<Bits, 3> band_bits(int unit, Mask cells) {
  std::array<Bits, 3> bands{};
  const Bits c = cells;
  if (unit < 9) {
    bands[unit / 3] = c << (9 * (unit % 3));
  } else if (unit < 18) {
    bands[(unit - 9) / 3] = ((c & 7) | (c & 070) << 6 | (c & 0700) << 12) << (3 * ((unit - 9) % 3));
  } else {
    for (int band = 0; band < 3; ++band) {
      const Bits b = c >> (3 * band);
      bands[band] = ((b & 1) | (b & 2) << 8 | (b & 4) << 16) << (unit - 18);
    }
  }
  return bands;
}

// The digits that a unit lacks, each given one of its open cells, no two the same cell, when that
// can be done.  A digit placed in the unit has none of the open cells and takes no part.
class UnitMatching {
 public:
  // `where[d]`: the cells of the unit that digit d may take.
  UnitMatching(Mask open, const Mask* where) {
    for (int d = 0; d < 9; ++d) {
      const Mask cells = where[d] & open;
      if (cells != 0) digit_[size_] = d, options_[size_++] = cells;
    }
    complete_ = size_ == bit_count(open);  // else a digit fits nowhere
    for (int i = 0; i < size_ && complete_; ++i) {
      Mask seen = 0;
      complete_ = assign(i, &seen);
    }
  }

  bool complete() const { return complete_; }

  // Sets `unused[d]` to the cells of digit d that no complete matching gives it, when this one is
  // complete.  A digit can leave its cell for another only along a cycle: it takes the cell of a
  // digit that takes the cell of another ... that takes its cell.  The walk goes from cell to
  // cell: from a cell, its digit's other cells.
  void unused(Mask* unused) const {
    for (int d = 0; d < 9; ++d) unused[d] = 0;
    Mask moves[9] = {};  // by cell: the cells its digit may take
    for (Mask m = taken_; m != 0; m &= m - 1) moves[lowest(m)] = options_[owner_[lowest(m)]];
    if (one_cycle(moves)) return;
    for (Mask k = taken_; k != 0; k &= k - 1) {
      const Mask via = Mask(k & -k);
      for (Mask m = taken_; m != 0; m &= m - 1) {
        if (moves[lowest(m)] & via) moves[lowest(m)] |= moves[lowest(k)];
      }
    }
    for (Mask m = taken_; m != 0; m &= m - 1) {
      const int cell = lowest(m);
      const int i = owner_[cell];
      for (Mask other = options_[i] & ~Mask(1u << cell); other != 0; other &= other - 1) {
        if ((moves[lowest(other)] & (1u << cell)) == 0) unused[digit_[i]] |= Mask(other & -other);
      }
    }
  }

 private:
  // Gives digit i a cell, free if it can, else one whose digit can move on to another cell.
  bool assign(int i, Mask* seen) {
    const Mask free = options_[i] & ~taken_;
    if (free != 0) return give(i, lowest(free));
    for (Mask held = options_[i] & ~*seen; held != 0; held &= held - 1) {
      const int cell = lowest(held);
      *seen |= Mask(1u << cell);
      if (assign(owner_[cell], seen)) return give(i, cell);
    }
    return false;
  }

  bool give(int i, int cell) {
    owner_[cell] = i;
    taken_ |= Mask(1u << cell);
    return true;
  }

  // Whether every cell leads to every other one, so that each digit can take any of its cells:
  // the common case, told by walking out from one cell and back to it.
  bool one_cycle(const Mask* moves) const {
    const Mask start = Mask(taken_ & -taken_);
    Mask out = start, back = start;
    for (Mask grown = start; grown != 0;) {
      const Mask before = out;
      for (Mask m = grown; m != 0; m &= m - 1) out |= moves[lowest(m)];
      grown = out & ~before;
    }
    if (out != taken_) return false;
    for (Mask grown = start; grown != 0;) {
      const Mask before = back;
      for (Mask m = taken_ & ~back; m != 0; m &= m - 1) {
        if (moves[lowest(m)] & grown) back |= Mask(m & -m);
      }
      grown = back & ~before;
    }
    return back == taken_;
  }

  int digit_[9] = {};
  Mask options_[9] = {};  // by digit index: the open cells it may take
  int size_ = 0;
  int owner_[9] = {};  // by cell: the digit index given it, where `taken_` has the cell
  Mask taken_ = 0;
  bool complete_ = false;
};

// A grid in the middle of the search.  The steps that return a Boolean return false when the grid
// turns out to have no completion; the grid is then left half-updated and must be dropped.
class Board {
 public:
  bool load(const Cells& grid) {
    for (auto& band : where_) band.fill(0), std::fill_n(band.begin(), 9, band_all);
    open_ = {band_all, band_all, band_all};
    counts_.fill({band_all, band_all, band_all});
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
    const BandDigits& digits = where_[band_of(cell)];
    const Lanes bit = Lanes{} | bit_of_cell(cell);
    int m = 0;
    for (int k = 0; k < 3; ++k) m |= lane_bits((lanes_of(digits, k) & bit) != 0) << (4 * k);
    return Mask(m);
  }

  // Digit by digit, the highest first, so that a cell ends with its lowest candidate as `value`.
  Cells cells() const {
    Cells out{};
    for (int d = 8; d >= 0; --d) {
      for (int band = 0; band < 3; ++band) {
        for (Bits b = where_[band][d] & ~open_[band]; b != 0; b &= b - 1) {
          out[cell_of(band, lowest(b))] = d + 1;
        }
      }
    }
    return out;
  }

  // The cell to branch on: of the open cells with two candidates, the one that sees the most
  // open cells, as each choice there reaches furthest; when no cell has two, the first with the
  // fewest candidates.
  int branch_cell() const {
    int best = -1;  // as 128 * seen + 127 - cell, so that the largest is the first of the most seen
    for (int band = 0; band < 3; ++band) {
      const Counts& counts = counts_[band];
      const Bits other_a = open_[band == 0 ? 1 : 0];
      const Bits other_b = open_[band == 2 ? 1 : 2];
      for (Bits pairs = counts.two & ~counts.three & open_[band]; pairs != 0; pairs &= pairs - 1) {
        const int j = lowest(pairs);
        const Bits column = column_bits << (j % 9);
        const int seen = bit_count(tables.seen_in_band[j] & open_[band]) +
                         bit_count((other_a & column) | (other_b & column) << 1);
        best = std::max(best, seen << 7 | (127 - cell_of(band, j)));
      }
    }
    if (best >= 0) return 127 - (best & 127);
    int best_count = 10;
    for (int cell = 0; cell < 81; ++cell) {
      if (value(cell) != 0) continue;
      const int n = bit_count(candidates(cell));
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
    std::uint64_t changed = 0;  // as `dirty_`: narrowed since the last look for naked singles
    for (;;) {
      std::uint64_t narrowed = 0;  // this round's: the stack pass is due when there are any
      // In sweeps over the bits set when each begins, so that the loop does not wait on what a
      // narrowing marks before it goes on to the next.
      while (dirty_ != 0) {
        narrowed |= dirty_;
        for (std::uint64_t sweep = dirty_; sweep != 0; sweep &= sweep - 1) {
          const int i = __builtin_ctzll(sweep);
          dirty_ &= ~(std::uint64_t(1) << i);
          if (!narrow(i & 15, i >> 4)) return false;
        }
      }
      changed |= narrowed;
      if (narrowed != 0 && !narrow_stacks()) return false;
      if (dirty_ != 0) continue;
      bool found = false;
      if (!naked_singles(changed, &found)) return false;
      if (!found) return true;
      changed = 0;
    }
  }

  // Settles, then takes out every candidate that no matching of its unit uses, until nothing
  // moves.  A matching gives each digit that the unit lacks an open cell of its own: three digits
  // that only fit in the same two cells, or three cells that only take the same two digits, leave
  // none, and any naked or hidden subset takes its digits out of the unit's other cells.  Singles
  // alone would find such dead ends only when the search reaches those cells.
  bool settle_units() {
    for (;;) {
      if (!settle()) return false;
      bool pruned = false;
      for (int unit = 0; unit < unit_count; ++unit) {
        const UnitMatching matching = matching_of(unit);
        if (!matching.complete()) return false;
        Mask unused[9];
        matching.unused(unused);
        for (int d = 0; d < 9; ++d) {
          if (unused[d] == 0) continue;
          const std::array<Bits, 3> cells = band_bits(unit, unused[d]);
          for (int band = 0; band < 3; ++band) clear(d, band, cells[band]);
          pruned = true;
        }
      }
      if (!pruned) return true;
    }
  }

 private:
  UnitMatching matching_of(int unit) const {
    Mask where[9];
    for (int d = 0; d < 9; ++d)
      where[d] = unit_bits({where_[0][d], where_[1][d], where_[2][d]}, unit);
    return UnitMatching(unit_bits(open_, unit), where);
  }

  struct Counts {
    Bits one, two, three;  // the cells of a band with at least one, two, three candidates
  };

  // Counted lane by lane, then the lanes folded together: halves, then neighbours.
  Counts candidate_counts(int band) const {
    const BandDigits& digits = where_[band];
    Lanes one = lanes_of(digits, 0), two{}, three{};
    for (int k = 1; k < 3; ++k) {
      const Lanes w = lanes_of(digits, k);
      three |= two & w;
      two |= one & w;
      one |= w;
    }
    fold<2, 3, 0, 1>(&one, &two, &three);
    fold<1, 0, 3, 2>(&one, &two, &three);
    return {one[0], two[0], three[0]};
  }

  // Adds to the counts of each lane those of the lane that `order` brings in its place.
  template <int... order>
  static void fold(Lanes* one, Lanes* two, Lanes* three) {
    const Lanes o = __builtin_shufflevector(*one, *one, order...);
    const Lanes t = __builtin_shufflevector(*two, *two, order...);
    const Lanes h = __builtin_shufflevector(*three, *three, order...);
    *three |= h | (t & *one) | (o & *two);
    *two |= t | (o & *one);
    *one |= o;
  }

  // Sixteen bits a band, so that band and digit come out by a shift and a mask.
  static constexpr int dirty_bit(int d, int band) { return 16 * band + d; }
  static constexpr std::uint64_t every_digit = 0x1FF;  // of band 0

  void clear(int d, int band, Bits cells) {
    const Bits before = where_[band][d];
    where_[band][d] = before & ~cells;
    dirty_ |= std::uint64_t((before & cells) != 0) << dirty_bit(d, band);
  }

  // Takes `cells` from every digit of the band but d, four digits at a time.
  void clear_others(int d, int band, Bits cells) {
    BandDigits& digits = where_[band];
    const Bits own = digits[d];
    const Lanes taken = Lanes{} | cells;
    int changed = 0;
    for (int k = 0; k < 3; ++k) {
      const Lanes w = lanes_of(digits, k);
      changed |= lane_bits((w & taken) != 0) << (4 * k);
      set_lanes(digits, k, w & ~taken);
    }
    digits[d] = own;
    dirty_ |= std::uint64_t(changed & ~(1 << d)) << dirty_bit(0, band);
  }

  // Puts d alone in its row, box and column within the band; narrowing the band does the rest.
  bool place_bit(int d, int band, int j) {
    const Bits bit = 1u << j;
    if ((where_[band][d] & bit) == 0) return false;
    where_[band][d] &= ~tables.seen_in_band[j] | bit;
    dirty_ |= std::uint64_t(1) << dirty_bit(d, band);
    return true;
  }

  // Keeps the cells of digit d in the band that fit a line-box permutation, then gives d the open
  // cells left alone in their rows, taking them from the other digits and their columns from the
  // other bands.
  bool narrow(int d, int band) {
    Bits& w = where_[band][d];
    const std::uint64_t rows = row_facts(w);
    const Bits kept = tables.kept_cells[rows >> 32];
    if (kept == 0) return false;
    // Most narrowings keep every cell, and the rows' lone cells are then known already.
    Bits lone = Bits(rows);
    if ((w & ~kept) != 0) {
      w &= kept;
      lone = lone_in_rows(w);
    }
    lone &= open_[band];
    if (lone != 0) {
      open_[band] &= ~lone;
      clear_others(d, band, lone);
      const Bits columns = (lone | lone >> 9 | lone >> 18) & row_bits;
      const Bits column_cells = columns | columns << 9 | columns << 18;
      clear(d, band == 0 ? 1 : 0, column_cells);
      clear(d, band == 2 ? 1 : 2, column_cells);
    }
    return true;
  }

  static std::uint64_t row_facts(Bits w) {
    return tables.rows[0][w & row_bits] | tables.rows[1][(w >> 9) & row_bits] |
           tables.rows[2][w >> 18];
  }

  static Bits lone_in_rows(Bits w) { return Bits(row_facts(w)); }

  // The same permutation rule down each stack, on the columns that each digit may still take in
  // each band, for the digits whose columns moved since the last pass.  The columns of every
  // digit are found together, four digits a vector.
  bool narrow_stacks() {
    int moved = 0;
    for (int k = 0; k < 3; ++k) {
      Lanes all{};
      for (int band = 0; band < 3; ++band) {
        const Lanes w = lanes_of(where_[band], k);
        all |= ((w | w >> 9 | w >> 18) & row_bits) << (9 * band);
      }
      moved |= lane_bits(all != lanes_of(stacks_done_, k)) << (4 * k);
      set_lanes(stacks_done_, k, all);
    }
    for (; moved != 0; moved &= moved - 1) {
      if (!narrow_stacks(lowest(Bits(moved)))) return false;
    }
    return true;
  }

  bool narrow_stacks(int d) {
    const Bits all = stacks_done_[d];
    const Bits columns[3] = {all & row_bits, all >> 9 & row_bits, all >> 18};  // by band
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

  bool naked_singles(std::uint64_t changed, bool* found) {
    for (int band = 0; band < 3; ++band) {
      if ((changed & (every_digit << dirty_bit(0, band))) == 0) continue;
      const Counts counts = candidate_counts(band);
      counts_[band] = counts;
      if (open_[band] & ~counts.one) return false;
      const Bits lone = open_[band] & ~counts.two;
      if (lone == 0) continue;
      *found = true;
      // Digit by digit rather than cell by cell: two singles of one digit that see each other
      // fail either way, and the placements otherwise commute.
      for (int d = 0; d < 9; ++d) {
        for (Bits cells = lone & where_[band][d]; cells != 0; cells &= cells - 1) {
          if (!place_bit(d, band, lowest(cells))) return false;
        }
      }
    }
    return true;
  }

  alignas(16) std::array<BandDigits, 3> where_{};  // by band, then digit 0..8 (then three zeros)
  std::array<Bits, 3> open_{};                     // cells without a digit yet
  alignas(16) BandDigits stacks_done_{};  // by digit: the columns seen by the last stack pass
  // By band, as they were at the last look for naked singles: up to date once settled.
  std::array<Counts, 3> counts_{};
  // Bit `dirty_bit(digit, band)`: cells changed since the band was narrowed.  Lowest first, the
  // bands come in turn, each one's digits in increasing order.
  std::uint64_t dirty_ = 0;
};

// A branch that has taken this many steps without an end is likely a dead end that singles cannot
// see, so the search then settles its grid by unit matchings (a costly step, spent on long
// branches alone) before it tries the branch's next digits.  The search in reading order, blind
// to the cells that tell a dead end early, does so sooner.
constexpr unsigned long_branch = 64;
constexpr unsigned long_branch_in_reading_order = 16;

// Depth-first search over settled grids, counting completions up to a limit and keeping the
// first one it meets.
class Search {
 public:
  explicit Search(const StopCheck& stop)
      : stop_(stop), last_check_(std::chrono::steady_clock::now()) {}

  // Completions of `from` (settled), up to `limit`; the first one goes to `*first`.
  int count(const Board& from, int limit, Board* first) {
    run(from, limit, false, first);
    return found_;
  }

  // Branching on the first open cell in reading order with digits ascending, the first
  // completion met is the smallest.
  bool first_in_reading_order(const Board& from, Board* first) {
    run(from, 1, true, first);
    return found_ == 1;
  }

  bool stopped() const { return stopped_; }

 private:
  void run(const Board& from, int limit, bool reading_order, Board* first) {
    found_ = 0;
    limit_ = limit;
    first_ = first;
    reading_order_ = reading_order;
    explore(from);
  }

  bool done() const { return found_ >= limit_ || stopped_; }

  void explore(const Board& board) {
    if (stop_requested()) return;
    ++steps_taken_;
    if (board.complete()) {
      if (found_++ == 0) *first_ = board;
      return;
    }
    const int cell = reading_order_ ? board.first_open() : board.branch_cell();
    const unsigned start = steps_taken_;
    const unsigned long_after = reading_order_ ? long_branch_in_reading_order : long_branch;
    for (Mask m = board.candidates(cell); m != 0 && !done(); m &= m - 1) {
      if (steps_taken_ - start > long_after) return explore_settled(board, cell, m);
      try_digit(board, cell, lowest_digit(m));
    }
  }

  // Goes on with the `digits` of `cell` left to try, on the grid settled by unit matchings.
  void explore_settled(const Board& board, int cell, Mask digits) {
    Board settled = board;
    if (!settled.settle_units()) return;
    for (Mask m = digits & settled.candidates(cell); m != 0 && !done(); m &= m - 1) {
      try_digit(settled, cell, lowest_digit(m));
    }
  }

  void try_digit(const Board& board, int cell, int digit) {
    Board next = board;
    if (next.place(cell, digit) && next.settle()) explore(next);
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
  bool reading_order_ = false;
  unsigned steps_taken_ = 0;
};

}  // namespace

Cells cells_of(std::string_view text) {
  Cells cells{};
  for (std::size_t i = 0; i < cells.size() && i < text.size(); ++i) {
    if (text[i] >= '1' && text[i] <= '9') cells[i] = text[i] - '0';
  }
  return cells;
}

// With one completion the search has settled the answer; with more, a search in reading order
// finds the smallest.
SolveResult smallest_completion(const Cells& grid, const StopCheck& stop) {
  Board board;
  if (!board.load(grid)) return SolveResult{SolveStatus::no_solution, grid};
  Search search(stop);
  Board answer;
  const int completions = search.count(board, 2, &answer);
  if (completions > 1) search.first_in_reading_order(board, &answer);
  if (search.stopped()) return SolveResult{SolveStatus::stopped, grid};
  if (completions == 0) return SolveResult{SolveStatus::no_solution, grid};
  return SolveResult{SolveStatus::solved, answer.cells()};
}

SolutionCount count_solutions(const Cells& grid, int limit) {
  Board board;
  if (!board.load(grid)) return {};
  const StopCheck never;
  Search search(never);
  Board first;
  SolutionCount result;
  result.count = search.count(board, limit, &first);
  if (result.count > 0) result.first = first.cells();
  return result;
}
