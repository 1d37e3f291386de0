// Locked candidates: pointing and box-line reduction, on the meeting of a box with a row or a
// column.  All four scan boxes 1..9 outer and digits 1..9 inner; the first find wins.
#include "engine/hint_engine.h"

namespace {

// The digits of each line's three cells in each box it crosses (rows, or columns), as kept:
// the store changes only when a find ends the search.
class Triads {
 public:
  // For each box and each of its three lines, the digits inside the box, outside it, and on the
  // box's other two lines, gathered at once.
  Triads(const HintEngine::LineBlocks& blocks, bool rows) : rows_(rows) {
    for (int b = 1; b <= 9; ++b) {
      const std::size_t t = block(b);
      auto& in = inside_[std::size_t(b)];
      for (std::size_t i = 0; i < 3; ++i) {
        const auto& d = blocks[std::size_t(first(b)) + i];
        in[i] = d[t];
        outside_[std::size_t(b)][i] = d[(t + 1) % 3] | d[(t + 2) % 3];
      }
      for (std::size_t i = 0; i < 3; ++i)
        rest_[std::size_t(b)][i] = in[(i + 1) % 3] | in[(i + 2) % 3];
    }
  }

  int first(int b) const { return rows_ ? box_first_row(b) : box_first_column(b); }
  // The digits of line i inside box b, outside it, and of the box's other lines inside the box.
  unsigned inside(int b, int i) const { return inside_[std::size_t(b)][place(b, i)]; }
  unsigned outside(int b, int i) const { return outside_[std::size_t(b)][place(b, i)]; }
  unsigned rest_of_box(int b, int i) const { return rest_[std::size_t(b)][place(b, i)]; }

 private:
  std::size_t block(int b) const { return std::size_t(rows_ ? (b - 1) % 3 : (b - 1) / 3); }
  std::size_t place(int b, int i) const { return std::size_t(i - first(b)); }

  bool rows_;
  std::array<std::array<unsigned, 3>, 10> inside_{}, outside_{}, rest_{};
};

// The digits that line i alone holds inside box b, and also holds outside the box.
unsigned pointing_digits(const Triads& t, int b, int i) {
  return t.inside(b, i) & ~t.rest_of_box(b, i) & t.outside(b, i);
}

// The digits of line i all inside box b, which the box also holds off the line.
unsigned reducing_digits(const Triads& t, int b, int i) {
  return t.inside(b, i) & ~t.outside(b, i) & t.rest_of_box(b, i);
}

// Runs eliminate(k, b, line) on the first box, then digit, then line of the box, that `digits`
// gives.
template <typename Digits, typename Eliminate>
bool first_locked(const Triads& t, Digits digits, Eliminate eliminate) {
  for (int b = 1; b <= 9; ++b) {
    std::array<unsigned, 3> found{};
    for (int i = 0; i < 3; ++i) found[std::size_t(i)] = digits(t, b, t.first(b) + i);
    const unsigned any = found[0] | found[1] | found[2];
    if (any == 0) continue;
    const int k = __builtin_ctz(any);
    for (int i = 0; i < 3; ++i) {
      if ((found[std::size_t(i)] >> k & 1u) == 0) continue;
      eliminate(k, b, t.first(b) + i);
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
  return first_locked(Triads(line_blocks(true), true), pointing_digits,
                      [&](int k, int b, int l) { clear_row_outside_box(k, l, b); });
}

// A digit confined to one column of a box leaves the rest of the column; paints nothing.
bool HintEngine::pointing_column() {
  return first_locked(Triads(line_blocks(false), false), pointing_digits,
                      [&](int k, int b, int c) { clear_column_outside_box(k, c, b); });
}

// A digit of a row confined to one box leaves the rest of the box; box rows top to bottom.
bool HintEngine::claiming_row() {
  return first_locked(Triads(line_blocks(true), true), reducing_digits,
                      [&](int k, int b, int l) { clear_box_outside_row(k, b, l); });
}

// A digit of a column confined to one box leaves the rest of the box; box columns left to right.
bool HintEngine::claiming_column() {
  return first_locked(Triads(line_blocks(false), false), reducing_digits,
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

// A line unchanged since it was last read, under the same stamp, has the same digits.  The first
// stamp, 0, is that of masks never written, whose lines hold nothing.
const HintEngine::LineBlocks& HintEngine::line_blocks(bool rows) {
  const CandidateMasks& masks = candidate_masks();
  KeptLineBlocks& kept = line_blocks_[rows ? 0 : 1];
  for (int line = 1; line <= 9; ++line) {
    const std::uint64_t stamp = masks.unit_stamp(std::size_t(rows ? line - 1 : 9 + line - 1));
    if (kept.stamp[std::size_t(line)] == stamp) continue;
    kept.stamp[std::size_t(line)] = stamp;
    std::array<unsigned, 3>& blocks = kept.digits[std::size_t(line)];
    blocks = {};
    for (int across = 1; across <= 9; ++across) {
      blocks[std::size_t((across - 1) / 3)] |=
          rows ? masks.digits(line, across) : masks.digits(across, line);
    }
  }
  return kept.digits;
}
