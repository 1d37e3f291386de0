// The strong links: two cells are linked on digit k when they are the only two places of k in a
// row, column or box they share; found unit by unit from the candidate masks, which gives the
// same links as testing every pair of cells that see each other.
#include <cstring>

#include "engine/candidate_masks.h"
#include "engine/digit_cells.h"

// Always false: the links are the result, and the driver ignores the Boolean.
bool HintEngine::build_strong_links() {
  for (DigitLinks& links : link_sets_) {
    links[0].for_each([&](int i) { links[std::size_t(i)] = {}; });
    links[0] = {};
  }
  const CandidateMasks& masks = candidate_masks();
  for (std::size_t u = 0; u < unit_cells.size(); ++u) {
    const UnitCandidates& unit = unit_candidates(masks, u);
    for (unsigned two = unit.in_cells[2]; two != 0; two &= two - 1) {
      const int k = __builtin_ctz(two);
      const unsigned places = unit.places[std::size_t(k)], rest = places & (places - 1);
      const CellCoord x = unit_cells[u][std::size_t(__builtin_ctz(places))];
      const CellCoord y = unit_cells[u][std::size_t(__builtin_ctz(rest))];
      link(k, cell_number(x.l, x.c), cell_number(y.l, y.c));
      link(k, cell_number(y.l, y.c), cell_number(x.l, x.c));
    }
  }
  link_sets_current_ = true;
  link_table_laid_ = false;
  return false;
}

void HintEngine::link(int k, int i, int j) {
  DigitLinks& links = link_sets_[std::size_t(k)];
  links[std::size_t(i)] = links[std::size_t(i)].with(j);
  links[0] = links[0].with(i);
}

const HintEngine::DigitLinks& HintEngine::strong_links(int k) {
  if (!link_sets_current_) read_link_table();
  return link_sets_[std::size_t(k)];
}

void HintEngine::lay_link_table() {
  strong_link_table_.fill(0);
  for (int k = 1; k <= 10; ++k) {
    const DigitLinks& links = link_sets_[std::size_t(k)];
    links[0].for_each([&](int i) {
      links[std::size_t(i)].for_each(
          [&](int j) { strong_link_table_[std::size_t(link_index(i, j, k))] = 1; });
    });
  }
  link_table_laid_ = true;
}

namespace {

// Most rows of the table are empty: test eight entries at a time before looking at each.
bool row_is_empty(const std::uint8_t* row) {
  std::uint64_t any = row[80];
  for (int w = 0; w < 10; ++w) {
    std::uint64_t eight;
    std::memcpy(&eight, row + 8 * w, sizeof eight);
    any |= eight;
  }
  return any == 0;
}

}  // namespace

void HintEngine::read_link_table() {
  for (int k = 1; k <= 10; ++k) {
    DigitLinks& links = link_sets_[std::size_t(k)];
    links = {};
    for (int i = 1; i <= 81; ++i) {
      const std::uint8_t* row = &strong_link_table_[std::size_t(link_index(i, 1, k))];
      if (row_is_empty(row)) continue;
      for (int j = 1; j <= 81; ++j) {
        if (row[j - 1] != 0) link(k, i, j);
      }
    }
  }
  link_sets_current_ = true;
}

CellSet candidate_cells(const CandidateMasks& masks, int k) {
  CellSet s;
  for (int l = 1; l <= 9; ++l) s = s | CellSet::of_row(l, masks.row(k, l));
  return s;
}

std::array<CellSet, 10> candidate_cells_by_digit(const CandidateMasks& masks) {
  std::array<CellSet, 10> cells{};
  for (int k = 1; k <= 9; ++k) cells[std::size_t(k)] = candidate_cells(masks, k);
  return cells;
}
