// XY-wing (pivot {x, y}) and XYZ-wing (pivot {x, y, z}): pivots in row-major order, then the
// pivot's choices of digits in their given order; for the first choice that works, every pair of
// a wing {x, z} and a wing {y, z} takes z from the cells that see both wings (and, in the
// XYZ-wing, the pivot as well).
#include <utility>

#include "engine/digit_cells.h"

namespace {

struct WingChoice {
  int x, y, z;
};

struct Choices {
  std::array<WingChoice, 7> list;
  int size = 0;
};

// XY-wing: x < y the pivot's digits, z every other digit ascending.  XYZ-wing: c1 < c2 < c3
// rotated, so z is c3, then c1, then c2.  None when the pivot lacks digits (a stale count).
Choices digit_choices(unsigned digits, int pivot_size) {
  Choices out;
  if (!more_than(digits, pivot_size - 1)) return out;
  const int c1 = __builtin_ctz(digits);
  digits &= digits - 1;
  const int c2 = __builtin_ctz(digits);
  if (pivot_size == 3) {
    const int c3 = __builtin_ctz(digits & (digits - 1));
    out.list[0] = {c1, c2, c3};
    out.list[1] = {c2, c3, c1};
    out.list[2] = {c3, c1, c2};
    out.size = 3;
    return out;
  }
  for (unsigned zs = 0x3feu & ~(1u << c1 | 1u << c2); zs != 0; zs &= zs - 1)
    out.list[out.size++] = {c1, c2, __builtin_ctz(zs)};
  return out;
}

class WingSearch {
 public:
  WingSearch(HintEngine& e, int pivot_size)
      : e_(e),
        masks_(e.candidate_masks()),
        pivot_size_(pivot_size),
        cells_of_(candidate_cells_by_digit(masks_)) {
    for (int l = 1; l <= 9; ++l) {
      unsigned two = 0, pivots = 0;
      for (int c = 1; c <= 9; ++c) {
        const int count = masks_.count(l, c);
        two |= unsigned(count == 2) << c;
        pivots |= unsigned(count == pivot_size) << c;
      }
      bivalues_ = bivalues_ | CellSet::of_row(l, two);
      pivots_ = pivots_ | CellSet::of_row(l, pivots);
    }
  }

  bool run() {
    for (int pivot = pivots_.next(0); pivot != 0; pivot = pivots_.next(pivot)) {
      // Every wing is a bivalue cell the pivot sees.
      const CellSet near = bivalues_ & peer_sets[pivot];
      if (near.empty()) continue;
      const Choices choices =
          digit_choices(masks_.digits(row_of(pivot), column_of(pivot)), pivot_size_);
      for (int i = 0; i < choices.size; ++i) {
        if (use_wings(pivot, near, choices.list[i])) return true;
      }
    }
    return false;
  }

 private:
  // The wing lists are sets, so they hold every wing an inconsistent grid may offer.
  bool use_wings(int pivot, const CellSet& near, WingChoice d) {
    const CellSet wings = near & cells_of_[d.z];
    const CellSet list_x = wings & cells_of_[d.x];
    if (list_x.empty()) return false;
    const CellSet list_y = wings & cells_of_[d.y];
    bool removed = false;
    for (int a = list_x.next(0); a != 0; a = list_x.next(a)) {
      for (int b = list_y.next(0); b != 0; b = list_y.next(b)) {
        CellSet targets = cells_of_[d.z] & peer_sets[a] & peer_sets[b];
        if (pivot_size_ == 3) targets = targets & peer_sets[pivot];
        targets = targets.without(pivot).without(a).without(b);
        for (int t = targets.next(0); t != 0; t = targets.next(t)) {
          remove(t, d.z);
          removed = true;
          if (e_.hint_mode) highlight(pivot, a, b, t);
        }
      }
    }
    return removed;
  }

  void remove(int t, int z) {
    e_.candidate_store(row_of(t), column_of(t), z) = 0;
    cells_of_[z] = cells_of_[z].without(t);
  }

  void highlight(int pivot, int a, int b, int target) {
    const std::pair<int, int> cells[] = {
        {pivot, code_light_green}, {a, code_yellow}, {b, code_yellow}, {target, code_magenta}};
    for (auto [n, code] : cells) e_.colour_cell(row_of(n), column_of(n), code);
  }

  HintEngine& e_;
  const CandidateMasks& masks_;  // the store as the search starts; only its last step writes
  const int pivot_size_;
  CellSet bivalues_;                  // count (plane 11) of 2
  CellSet pivots_;                    // count of pivot_size_
  std::array<CellSet, 10> cells_of_;  // by digit; kept up to date as z is removed
};

}  // namespace

bool HintEngine::xy_wing() { return WingSearch(*this, 2).run(); }
bool HintEngine::xyz_wing() { return WingSearch(*this, 3).run(); }
