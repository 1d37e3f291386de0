// Swordfish and jellyfish, and the fish search and removal they share with the X-wing.
#include <algorithm>
#include <initializer_list>

#include "engine/pas_a_pas.h"

namespace {

// Calls visit on each `size`-subset of items[0..count) in lexicographic order, and stops at
// the first call that returns true.
template <typename Visit>
bool first_combination(const int* items, int count, int size, Visit visit) {
  if (size > count) return false;
  std::array<int, 4> index{}, chosen{};
  for (int i = 0; i < size; ++i) index[i] = i;
  for (;;) {
    for (int i = 0; i < size; ++i) chosen[i] = items[index[i]];
    if (visit(chosen)) return true;
    int i = size - 1;
    while (i >= 0 && index[i] == count - size + i) --i;
    if (i < 0) return false;
    ++index[i];
    for (int j = i + 1; j < size; ++j) index[j] = index[j - 1] + 1;
  }
}

constexpr int all_lines[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// Calls visit(base, inside) on each set of `size` lines of eligible[from..count) after the depth
// lines chosen, in lexicographic order, whose masks together (inside) hold no more than `size`
// bits, and stops at the first call that returns true.  A set whose first lines hold more is
// passed over with every set that extends it, all of which would fail alike.
template <typename Visit>
bool first_narrow_set(const std::array<unsigned, 10>& mask, const std::array<int, 9>& eligible,
                      int count, int size, std::array<int, 4>& chosen, int depth, int from,
                      unsigned inside, Visit& visit) {
  if (depth == size) return visit(chosen, inside);
  for (int i = from; i <= count - (size - depth); ++i) {
    const unsigned with = inside | mask[std::size_t(eligible[std::size_t(i)])];
    if (bit_count(with) > size) continue;
    chosen[std::size_t(depth)] = eligible[std::size_t(i)];
    if (first_narrow_set(mask, eligible, count, size, chosen, depth + 1, i + 1, with, visit))
      return true;
  }
  return false;
}

unsigned bits_of(const std::array<int, 4>& lines, int size) {
  unsigned m = 0;
  for (int i = 0; i < size; ++i) m |= 1u << lines[i];
  return m;
}

}  // namespace

// Base lines with min_cells to size cells holding d, whose cells all lie in the cover lines,
// and some cover line holding d off the base lines.  The lexicographically first base set wins,
// then the first cover set.
// Bit j of a line's mask is set when the cell where it crosses line j of the other kind holds d.
PasAPas::Fish PasAPas::find_fish(const CandidateMasks& masks, int d, bool base_rows, int size,
                                 int min_cells) {
  std::array<unsigned, 10> mask{};
  std::array<int, 9> eligible{};
  int count = 0;
  for (int i = 1; i <= 9; ++i) {
    mask[i] = digit_mask(masks, d, base_rows, i);
    const int cells = bit_count(mask[i]);
    if (cells >= min_cells && cells <= size) eligible[count++] = i;
  }
  Fish found;
  auto visit = [&](const std::array<int, 4>& base, unsigned inside) {
    const unsigned in_base = bits_of(base, size);
    unsigned outside = 0;
    for (int i = 1; i <= 9; ++i) outside |= (in_base >> i & 1u) != 0 ? 0 : mask[i];
    if (outside == 0) return false;
    return first_combination(all_lines, 9, size, [&](const std::array<int, 4>& cover) {
      const unsigned in_cover = bits_of(cover, size);
      if ((inside & ~in_cover) != 0 || (outside & in_cover) == 0) return false;
      found = Fish::of(d, base_rows, size, base, cover);
      return true;
    });
  };
  std::array<int, 4> chosen{};
  first_narrow_set(mask, eligible, count, size, chosen, 0, 0, 0, visit);
  return found;
}

void PasAPas::eliminate_fish(const Fish& fish) {
  const int n = fish.size;
  if (mode_suggestion) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (possibles(fish.l[i], fish.c[j], fish.d) == 1)
          colore_cellule(fish.l[i], fish.c[j], code_vert_clair);
      }
    }
  }
  const auto& base = fish.base();
  for (int line = 1; line <= 9; ++line) {
    if (std::find(base.begin(), base.begin() + n, line) != base.begin() + n) continue;
    for (int k = 0; k < n; ++k) {
      const Case x = crossing(fish.base_rows, line, fish.cover()[k]);
      if (possibles(x.l, x.c, fish.d) == 0) continue;
      if (mode_suggestion) colore_cellule(x.l, x.c, code_magenta);
      possibles(x.l, x.c, fish.d) = 0;
    }
  }
  if (mode_suggestion) efface_couleurs();
  maj_possibles();
}

bool PasAPas::fish_of_size(int size) {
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
        const auto elimine =
            base_rows ? &PasAPas::elimine_swordfish_lignes : &PasAPas::elimine_swordfish_colonnes;
        (this->*elimine)(d, f.l[0], f.c[0], f.l[1], f.c[1], f.l[2], f.c[2]);
      } else {
        const auto elimine =
            base_rows ? &PasAPas::elimine_jellyfish_lignes : &PasAPas::elimine_jellyfish_colonnes;
        (this->*elimine)(d, f.l[0], f.c[0], f.l[1], f.c[1], f.l[2], f.c[2], f.l[3], f.c[3]);
      }
      return true;
    }
  }
  return false;
}

// Removes a digit from three cover lines outside three base lines whose cells for it all lie in
// them; digits ascending, and for each digit rows as base lines before columns.
bool PasAPas::Swordfish() { return fish_of_size(3); }

// The same with four base lines and four cover lines, in the same order.
bool PasAPas::Jellyfish() { return fish_of_size(4); }

void PasAPas::elimine_swordfish_lignes(int d, int l1, int c1, int l2, int c2, int l3, int c3) {
  eliminate_fish({d, true, 3, {l1, l2, l3}, {c1, c2, c3}});
}

void PasAPas::elimine_swordfish_colonnes(int d, int l1, int c1, int l2, int c2, int l3, int c3) {
  eliminate_fish({d, false, 3, {l1, l2, l3}, {c1, c2, c3}});
}

void PasAPas::elimine_jellyfish_lignes(int d, int l1, int c1, int l2, int c2, int l3, int c3,
                                       int l4, int c4) {
  eliminate_fish({d, true, 4, {l1, l2, l3, l4}, {c1, c2, c3, c4}});
}

void PasAPas::elimine_jellyfish_colonnes(int d, int l1, int c1, int l2, int c2, int l3, int c3,
                                         int l4, int c4) {
  eliminate_fish({d, false, 4, {l1, l2, l3, l4}, {c1, c2, c3, c4}});
}
