// Locked candidates: pointing and box-line reduction, on the meeting of a box with a row or a
// column.  All four scan boxes 1..9 outer and digits 1..9 inner; the first find wins.
#include "engine/hint_engine.h"

namespace {

// Runs eliminate(k, b, line) on the first box, then digit, then line of the box, that `found`
// gives, by box and the box's lines in order.
template <typename Eliminate>
bool first_locked(const std::array<std::array<unsigned, 3>, 10>& found, bool rows,
                  Eliminate eliminate) {
  for (int b = 1; b <= 9; ++b) {
    const std::array<unsigned, 3>& f = found[std::size_t(b)];
    const unsigned any = f[0] | f[1] | f[2];
    if (any == 0) continue;
    const int k = __builtin_ctz(any);
    const int first = rows ? box_first_row(b) : box_first_column(b);
    for (int i = 0; i < 3; ++i) {
      if ((f[std::size_t(i)] >> k & 1u) == 0) continue;
      eliminate(k, b, first + i);
      return true;
    }
  }
  return false;
}

// Walks a unit: a cell holding k outside the pattern loses it (code 3), one inside is marked
// (code 4).
template <typename InPattern>
void clear_outside(HintEngine& e, const std::array<CellCoord, 9>& unit, int k,
                   InPattern in_pattern) {
  for (CellCoord x : unit) {
    if (e.candidate_store(x.l, x.c, k) != 1) continue;
    const bool keeps = in_pattern(x);
    if (!keeps) e.candidate_store(x.l, x.c, k) = 0;
    if (e.hint_mode) e.colour_cell(x.l, x.c, keeps ? code_light_green : code_magenta);
  }
}

}  // namespace

// A digit confined to one row of a box leaves the rest of the row; box rows top to bottom.
bool HintEngine::pointing_row() {
  return first_locked(locked_digits(true).pointing, true,
                      [&](int k, int b, int l) { clear_row_outside_box(k, l, b); });
}

// A digit confined to one column of a box leaves the rest of the column; paints nothing.
bool HintEngine::pointing_column() {
  return first_locked(locked_digits(false).pointing, false,
                      [&](int k, int b, int c) { clear_column_outside_box(k, c, b); });
}

// A digit of a row confined to one box leaves the rest of the box; box rows top to bottom.
bool HintEngine::claiming_row() {
  return first_locked(locked_digits(true).claiming, true,
                      [&](int k, int b, int l) { clear_box_outside_row(k, b, l); });
}

// A digit of a column confined to one box leaves the rest of the box; box columns left to right.
bool HintEngine::claiming_column() {
  return first_locked(locked_digits(false).claiming, false,
                      [&](int k, int b, int c) { clear_box_outside_column(k, b, c); });
}

void HintEngine::clear_row_outside_box(int k, int l, int b) {
  clear_outside(*this, unit_cells[l - 1], k, [b](CellCoord x) {
    return x.c >= box_first_column(b) && x.c <= box_last_column(b);
  });
}

void HintEngine::clear_box_outside_row(int k, int b, int l) {
  clear_outside(*this, unit_cells[18 + b - 1], k, [l](CellCoord x) { return x.l == l; });
}

void HintEngine::clear_box_outside_column(int k, int b, int c) {
  clear_outside(*this, unit_cells[18 + b - 1], k, [c](CellCoord x) { return x.c == c; });
}

// A band whose lines are unchanged since they were last read, under the same stamps, has the same
// locked digits.  The first stamp, 0, is that of masks never written, whose lines hold nothing.
const HintEngine::LockedDigits& HintEngine::locked_digits(bool rows) {
  const CandidateMasks& masks = candidate_masks();
  KeptLocks& kept = locks_[rows ? 0 : 1];
  for (int band = 0; band < 3; ++band) {
    bool same = true;
    for (int line = 3 * band + 1; line <= 3 * band + 3; ++line) {
      const std::uint64_t stamp = masks.unit_stamp(std::size_t(rows ? line - 1 : 9 + line - 1));
      same = same && kept.stamp[std::size_t(line)] == stamp;
      kept.stamp[std::size_t(line)] = stamp;
    }
    if (same) continue;
    // The digits of each line's three cells in each box it crosses: blocks[i][t] for the band's
    // line i in the band's t-th box across.
    std::array<std::array<unsigned, 3>, 3> blocks{};
    for (int i = 0; i < 3; ++i) {
      const int line = 3 * band + 1 + i;
      for (int across = 1; across <= 9; ++across) {
        blocks[std::size_t(i)][std::size_t((across - 1) / 3)] |=
            rows ? masks.digits(line, across) : masks.digits(across, line);
      }
    }
    for (std::size_t t = 0; t < 3; ++t) {
      const int b = rows ? 3 * band + int(t) + 1 : 3 * int(t) + band + 1;
      std::array<unsigned, 3> in{};
      for (std::size_t i = 0; i < 3; ++i) in[i] = blocks[i][t];
      for (std::size_t i = 0; i < 3; ++i) {
        const unsigned outside = blocks[i][(t + 1) % 3] | blocks[i][(t + 2) % 3];
        const unsigned rest = in[(i + 1) % 3] | in[(i + 2) % 3];
        kept.digits.pointing[std::size_t(b)][i] = in[i] & ~rest & outside;
        kept.digits.claiming[std::size_t(b)][i] = in[i] & ~outside & rest;
      }
    }
  }
  return kept.digits;
}
