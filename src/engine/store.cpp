// Unit procedures over the candidate store.
#include "engine/hint_engine.h"

namespace {

// unit_cells holds rows at 0 to 8, columns at 9 to 17 and boxes at 18 to 26, so box 3 is entry 20.
// Numbers start at 1 and are not checked here.
constexpr const std::array<CellCoord, 9>& row_unit(int l) { return unit_cells[l - 1]; }
constexpr const std::array<CellCoord, 9>& column_unit(int c) { return unit_cells[9 + c - 1]; }
constexpr const std::array<CellCoord, 9>& box_unit(int b) { return unit_cells[18 + b - 1]; }

template <typename Pred>
int count_cells(const std::array<CellCoord, 9>& unit, Pred pred) {
  int n = 0;
  for (CellCoord x : unit) n += pred(x.l, x.c) ? 1 : 0;
  return n;
}

}  // namespace

// Tests the flag for exactly 1, reading the digit's own plane rather than the stored counts.
int HintEngine::digit_count_in_row(int k, int l) const {
  return count_cells(row_unit(l), [&](int i, int j) { return candidate_store(i, j, k) == 1; });
}

int HintEngine::digit_count_in_column(int k, int c) const {
  return count_cells(column_unit(c), [&](int i, int j) { return candidate_store(i, j, k) == 1; });
}

int HintEngine::digit_count_in_box(int k, int b) const {
  // The check must come before box_unit, which would index unit_cells with whatever number it got.
  if (!box_valid(b)) return 0;
  return count_cells(box_unit(b), [&](int i, int j) { return candidate_store(i, j, k) == 1; });
}

// Only the three cells where the line crosses the box can count.
int HintEngine::digit_count_in_box_row(int k, int b, int l) const {
  if (!box_valid(b) || l < box_first_row(b) || l > box_last_row(b)) return 0;
  int n = 0;
  for (int c = box_first_column(b); c <= box_last_column(b); ++c)
    n += candidate_store(l, c, k) == 1 ? 1 : 0;
  return n;
}

int HintEngine::digit_count_in_box_column(int k, int b, int c) const {
  if (!box_valid(b) || c < box_first_column(b) || c > box_last_column(b)) return 0;
  int n = 0;
  for (int l = box_first_row(b); l <= box_last_row(b); ++l)
    n += candidate_store(l, c, k) == 1 ? 1 : 0;
  return n;
}

namespace {

// Adds the counts stored in count_plane without looking at the flags: a flag cleared alone does
// not change these totals.
int sum_counts(const CandidateStore& p, const std::array<CellCoord, 9>& unit) {
  int n = 0;
  for (CellCoord x : unit) n += p(x.l, x.c, count_plane);
  return n;
}

}  // namespace

int HintEngine::candidate_count_in_row(int l) const {
  return sum_counts(candidate_store, row_unit(l));
}
int HintEngine::candidate_count_in_column(int c) const {
  return sum_counts(candidate_store, column_unit(c));
}

int HintEngine::candidate_count_in_box(int b) const {
  return box_valid(b) ? sum_counts(candidate_store, box_unit(b)) : 0;
}

int HintEngine::candidate_count_in_cell(int l, int c) const {
  return candidate_store.flag_sum(l, c);
}

// Counts n from 1 in ascending digit order: with candidates 2, 5 and 9, n = 2 gives 5, while n = 4
// or n = 0 gives 0.
int HintEngine::nth_candidate(int l, int c, int n) const {
  int seen = 0;
  for (int k = 1; k <= 9; ++k) {
    if (candidate_store(l, c, k) == 1 && ++seen == n) return k;
  }
  return 0;
}

// A cell sees itself by this test, so a caller that needs two distinct cells must exclude that
// case.
bool HintEngine::see_each_other(int l1, int c1, int l2, int c2) {
  return box_at(l1, c1) == box_at(l2, c2) || l1 == l2 || c1 == c2;
}

// Gives the leftmost place, or 0 when there is none; it is the sole place only if
// digit_count_in_row is 1.
int HintEngine::column_of_digit_in_row(int l, int k) const {
  for (int c = 1; c <= 9; ++c) {
    if (candidate_store(l, c, k) == 1) return c;
  }
  return 0;
}

int HintEngine::row_of_digit_in_column(int c, int k) const {
  for (int l = 1; l <= 9; ++l) {
    if (candidate_store(l, c, k) == 1) return l;
  }
  return 0;
}

// Stops at the first match in unit order, as column_of_digit_in_box does, so the two results
// together name one cell.
int HintEngine::row_of_digit_in_box(int b, int k) const {
  if (!box_valid(b)) return 0;
  for (CellCoord x : box_unit(b)) {
    if (candidate_store(x.l, x.c, k) == 1) return x.l;
  }
  return 0;
}

int HintEngine::column_of_digit_in_box(int b, int k) const {
  if (!box_valid(b)) return 0;
  for (CellCoord x : box_unit(b)) {
    if (candidate_store(x.l, x.c, k) == 1) return x.c;
  }
  return 0;
}

// Spares the box's rows and clears only the flags of k, leaving count_plane as it was.
void HintEngine::clear_column_outside_box(int k, int c, int b) {
  for (int l = 1; l <= 9; ++l) {
    if (l < box_first_row(b) || l > box_last_row(b)) candidate_store(l, c, k) = 0;
  }
}

// Flags and count go to zero together, so digit counts and unit totals agree on the cell.
void HintEngine::empty_the_cell(int l, int c) {
  for (int k = 1; k <= 9; ++k) candidate_store(l, c, k) = 0;
  candidate_store(l, c, count_plane) = 0;
}
