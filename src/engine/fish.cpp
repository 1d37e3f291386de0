// Swordfish and jellyfish, and the fish search and removal they share with the X-wing.
#include <algorithm>
#include <initializer_list>

#include "engine/hint_engine.h"

namespace {

// The lines of one kind that may serve as base lines, in order: each line's number and its
// cells holding the digit, in the first count entries, which alone are read; and the cells
// of every line.
struct BaseLines {
  std::array<unsigned, 10> mask{};
  std::array<int, 9> number;
  std::array<unsigned, 9> cells;
  int count = 0;
};

// Calls visit(inside) on each set of Size lines of lines[from..count) after the Depth lines
// chosen, in lexicographic order, whose cells together (inside) lie in no more than Size cover
// lines, and stops at the first call that returns true.  A set whose first lines cover more is
// passed over with every set that extends it, all of which would fail alike.
template <int Size, int Depth, typename Visit>
bool first_narrow_set(const BaseLines& lines, std::array<int, 4>& chosen, int from, unsigned inside,
                      Visit& visit) {
  if constexpr (Depth == Size) {
    return visit(inside);
  } else {
    for (int i = from; i <= lines.count - (Size - Depth); ++i) {
      const unsigned with = inside | lines.cells[std::size_t(i)];
      if (more_than(with, Size)) continue;
      chosen[Depth] = lines.number[std::size_t(i)];
      if (first_narrow_set<Size, Depth + 1>(lines, chosen, i + 1, with, visit)) return true;
    }
    return false;
  }
}

// The lexicographically first `size` cover lines (bits 1..9) holding every line of inside and
// some of outside, or 0.  The sets holding inside compare as their other lines do, whose first
// choice is the smallest free lines; failing that, the smallest but the last, and for the last
// the first line of outside after them.
unsigned first_cover(unsigned inside, unsigned outside, int size) {
  unsigned cover = inside, free = 0x3feu & ~inside;
  for (int k = size - bit_count(inside); k > 0; --k) {
    const unsigned pick = k == 1 && (cover & outside) == 0 ? outside & free : free;
    if (pick == 0) return 0;
    cover |= pick & (0u - pick);
    free &= ~cover;
  }
  return (cover & outside) != 0 ? cover : 0;
}

std::array<int, 4> lines_of(unsigned bits) {
  std::array<int, 4> lines{};
  for (std::size_t i = 0; bits != 0; ++i, bits &= bits - 1) lines[i] = __builtin_ctz(bits);
  return lines;
}

// The first narrow base set of Size lines with a cover set, as find_fish orders them: its lines
// in chosen, and the cover lines as bits 1..9; 0 when there is none.
template <int Size>
unsigned first_fish(const BaseLines& lines, std::array<int, 4>& chosen) {
  unsigned cover = 0;
  auto visit = [&](unsigned inside) {
    unsigned in_base = 0, outside = 0;
    for (int i = 0; i < Size; ++i) in_base |= 1u << chosen[std::size_t(i)];
    for (int i = 1; i <= 9; ++i)
      outside |= (in_base >> i & 1u) != 0 ? 0 : lines.mask[std::size_t(i)];
    cover = first_cover(inside, outside, Size);
    return cover != 0;
  };
  first_narrow_set<Size, 0>(lines, chosen, 0, 0, visit);
  return cover;
}

}  // namespace

// Base lines with min_cells to size cells holding d, whose cells all lie in the cover lines,
// and some cover line holding d off the base lines.  The lexicographically first base set wins,
// then the first cover set.
// Bit j of a line's mask is set when the cell where it crosses line j of the other kind holds d.
HintEngine::Fish HintEngine::find_fish(const CandidateMasks& masks, int d, bool base_rows, int size,
                                       int min_cells) {
  BaseLines lines;
  int holding = 0;  // the lines holding d
  for (int i = 1; i <= 9; ++i) {
    const unsigned mask = digit_mask(masks, d, base_rows, i);
    lines.mask[std::size_t(i)] = mask;
    holding += mask != 0 ? 1 : 0;
    const int cells = digits_in(mask);
    // Written whether it serves or not, the next line overwriting it if not: no branch.
    lines.number[std::size_t(lines.count)] = i;
    lines.cells[std::size_t(lines.count)] = mask;
    lines.count += cells >= min_cells && cells <= size ? 1 : 0;
  }
  // A cover line must hold d off the base lines, so some line holding d must be left out.
  if (holding <= size || lines.count < size) return Fish{};
  std::array<int, 4> base{};
  const unsigned cover = size == 2   ? first_fish<2>(lines, base)
                         : size == 3 ? first_fish<3>(lines, base)
                                     : first_fish<4>(lines, base);
  return cover != 0 ? Fish::of(d, base_rows, size, base, lines_of(cover)) : Fish{};
}

void HintEngine::eliminate_fish(const Fish& fish) {
  const int n = fish.size;
  if (hint_mode) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (candidate_store(fish.l[i], fish.c[j], fish.d) == 1)
          colour_cell(fish.l[i], fish.c[j], code_light_green);
      }
    }
  }
  const auto& base = fish.base();
  for (int line = 1; line <= 9; ++line) {
    if (std::find(base.begin(), base.begin() + n, line) != base.begin() + n) continue;
    for (int k = 0; k < n; ++k) {
      const CellCoord x = crossing(fish.base_rows, line, fish.cover()[k]);
      if (candidate_store(x.l, x.c, fish.d) == 0) continue;
      if (hint_mode) colour_cell(x.l, x.c, code_magenta);
      candidate_store(x.l, x.c, fish.d) = 0;
    }
  }
  if (hint_mode) clear_colours();
  refresh_candidates();
}

bool HintEngine::fish_of_size(int size) {
  const CandidateMasks& masks = candidate_masks();
  const FishSearch search = size == 3 ? swordfish_search : jellyfish_search;
  for (int d = 1; d <= 9; ++d) {
    for (bool base_rows : {true, false}) {
      Fish f;
      if (!fish_search(search, masks, d, base_rows, [&] {
            f = find_fish(masks, d, base_rows, size, 1);
            return f.size != 0;
          }))
        continue;
      if (size == 3) {
        const auto eliminate_lines = base_rows ? &HintEngine::eliminate_swordfish_rows
                                               : &HintEngine::eliminate_swordfish_columns;
        (this->*eliminate_lines)(d, f.l[0], f.c[0], f.l[1], f.c[1], f.l[2], f.c[2]);
      } else {
        const auto eliminate_lines = base_rows ? &HintEngine::eliminate_jellyfish_rows
                                               : &HintEngine::eliminate_jellyfish_columns;
        (this->*eliminate_lines)(d, f.l[0], f.c[0], f.l[1], f.c[1], f.l[2], f.c[2], f.l[3], f.c[3]);
      }
      return true;
    }
  }
  return false;
}

// Removes a digit from three cover lines outside three base lines whose cells for it all lie in
// them; digits ascending, and for each digit rows as base lines before columns.
bool HintEngine::swordfish() { return fish_of_size(3); }

// The same with four base lines and four cover lines, in the same order.
bool HintEngine::jellyfish() { return fish_of_size(4); }

void HintEngine::eliminate_swordfish_rows(int d, int l1, int c1, int l2, int c2, int l3, int c3) {
  eliminate_fish({d, true, 3, {l1, l2, l3}, {c1, c2, c3}});
}

void HintEngine::eliminate_swordfish_columns(int d, int l1, int c1, int l2, int c2, int l3,
                                             int c3) {
  eliminate_fish({d, false, 3, {l1, l2, l3}, {c1, c2, c3}});
}

void HintEngine::eliminate_jellyfish_rows(int d, int l1, int c1, int l2, int c2, int l3, int c3,
                                          int l4, int c4) {
  eliminate_fish({d, true, 4, {l1, l2, l3, l4}, {c1, c2, c3, c4}});
}

void HintEngine::eliminate_jellyfish_columns(int d, int l1, int c1, int l2, int c2, int l3, int c3,
                                             int l4, int c4) {
  eliminate_fish({d, false, 4, {l1, l2, l3, l4}, {c1, c2, c3, c4}});
}
