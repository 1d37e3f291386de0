// Finned X-wing.
#include <initializer_list>

#include "engine/hint_engine.h"

// Removes a digit from one cell of a cover line of an X-wing (three corners suffice) whose fins,
// the base lines' other cells holding the digit, all lie in that cell's box.  Rows as base lines
// for every digit before columns; then digits, base pairs, cover pairs, the first cover line's
// cells before the second's.
bool HintEngine::finned_x_wing() {
  const CandidateMasks& masks = candidate_masks();
  for (bool base_rows : {true, false}) {
    for (int d = 1; d <= 9; ++d) {
      if (fish_search(finned_search, masks, d, base_rows,
                      [&] { return find_finned_x_wing(masks, d, base_rows); }))
        return true;
    }
  }
  return false;
}

namespace {

constexpr int group(int line) { return (line - 1) / 3; }  // the band, or stack, of a line
constexpr unsigned group_lines(int g) { return 7u << (3 * g + 1); }

// The group of every line in the mask (bits 1..9, some set), or -1 when they lie in more than
// one.
int common_group(unsigned lines) {
  const int g = group(__builtin_ctz(lines));
  return (lines & ~group_lines(g)) == 0 ? g : -1;
}

// A cell as the line of the base kind and the cover line crossing there; line 0 for none.
struct Target {
  int line = 0, cover = 0;
};

// The first cell of cover lines k1 < k2, off base lines b1, b2, that holds the digit and shares
// its box with every fin, the base lines' cells off the cover lines.  mask[i] holds the cells
// of base-kind line i, across[k] those of cover-kind line k.  A cell's box is the group of its
// base-kind line with the group of its cover-kind line.
Target finned_target(int b1, int b2, int k1, int k2, const std::array<unsigned, 10>& mask,
                     const std::array<unsigned, 10>& across) {
  const unsigned corners = 1u << k1 | 1u << k2;
  const unsigned fins1 = mask[std::size_t(b1)] & ~corners, fins2 = mask[std::size_t(b2)] & ~corners;
  unsigned lines = ~(1u << b1 | 1u << b2), covers = corners;
  if ((fins1 | fins2) != 0) {  // else every target is accepted
    if (fins1 != 0 && fins2 != 0 && group(b1) != group(b2)) return {};
    const int fin_cover = common_group(fins1 | fins2);
    if (fin_cover < 0) return {};
    lines &= group_lines(group(fins1 != 0 ? b1 : b2));
    covers &= group_lines(fin_cover);
  }
  for (; covers != 0; covers &= covers - 1) {
    const int k = __builtin_ctz(covers);
    const unsigned held = across[std::size_t(k)] & lines;
    if (held != 0) return {__builtin_ctz(held), k};
  }
  return {};
}

}  // namespace

bool HintEngine::find_finned_x_wing(const CandidateMasks& masks, int d, bool base_rows) {
  std::array<unsigned, 10> mask{}, across{};
  unsigned two_or_more = 0;  // the base lines holding the digit at least twice
  for (int i = 1; i <= 9; ++i) {
    mask[i] = digit_mask(masks, d, base_rows, i);
    across[i] = digit_mask(masks, d, !base_rows, i);
    if (more_than(mask[i], 1)) two_or_more |= 1u << i;
  }
  // Three corners of four are held when one cover line crosses both base lines on the digit and
  // the other crosses one of them: only those cover pairs are walked, in the same order.
  for (unsigned b1s = two_or_more; b1s != 0; b1s &= b1s - 1) {
    const int b1 = __builtin_ctz(b1s);
    for (unsigned b2s = b1s & (b1s - 1); b2s != 0; b2s &= b2s - 1) {
      const int b2 = __builtin_ctz(b2s);
      const unsigned either = mask[b1] | mask[b2], both = mask[b1] & mask[b2];
      // Fins off the two cover lines all lie in one group of three lines.
      if (bit_count(either) > 5) continue;
      for (unsigned k1s = either; k1s != 0; k1s &= k1s - 1) {
        const int k1 = __builtin_ctz(k1s);
        const unsigned partners = (both >> k1 & 1u) != 0 ? either : both;
        for (unsigned k2s = partners & ~((2u << k1) - 1); k2s != 0; k2s &= k2s - 1) {
          const int k2 = __builtin_ctz(k2s);
          const Target t = finned_target(b1, b2, k1, k2, mask, across);
          if (t.line == 0) continue;
          const Fish f = Fish::of(d, base_rows, 2, {b1, b2}, {k1, k2});
          const CellCoord x = crossing(base_rows, t.line, t.cover);
          const auto eliminate_lines = base_rows ? &HintEngine::eliminate_finned_rows
                                                 : &HintEngine::eliminate_finned_columns;
          (this->*eliminate_lines)(d, f.l[0], f.c[0], f.l[1], f.c[1], x.l, x.c);
          return true;
        }
      }
    }
  }
  return false;
}

void HintEngine::eliminate_finned(const Fish& fish, int lt, int ct) {
  if (hint_mode) {
    for (int l : {fish.l[0], fish.l[1]}) {
      for (int c : {fish.c[0], fish.c[1]}) colour_cell(l, c, code_light_green);
    }
  }
  candidate_store(lt, ct, fish.d) = 0;
  if (hint_mode) {
    colour_cell(lt, ct, code_magenta);
    const auto& cover = fish.cover();
    for (int j = 1; j <= 9; ++j) {
      if (j == cover[0] || j == cover[1]) continue;
      for (int b : {fish.base()[0], fish.base()[1]}) {
        const CellCoord fin = crossing(fish.base_rows, b, j);
        if (candidate_store(fin.l, fin.c, fish.d) == 1) colour_cell(fin.l, fin.c, code_yellow);
      }
    }
    clear_colours();
  }
  refresh_candidates();
}

void HintEngine::eliminate_finned_rows(int d, int l1, int c1, int l2, int c2, int lt, int ct) {
  eliminate_finned({d, true, 2, {l1, l2}, {c1, c2}}, lt, ct);
}

void HintEngine::eliminate_finned_columns(int d, int l1, int c1, int l2, int c2, int lt, int ct) {
  eliminate_finned({d, false, 2, {l1, l2}, {c1, c2}}, lt, ct);
}
