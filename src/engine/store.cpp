// Unit procedures over the candidate store.
#include "engine/pas_a_pas.h"

namespace {

// unites is one table of 27 units: rows at 0 to 8, columns at 9 to 17, boxes at 18 to 26, so box 5
// is unites[22]. Nothing here checks the index.
constexpr const std::array<Case, 9>& row_unit(int l) { return unites[l - 1]; }
constexpr const std::array<Case, 9>& column_unit(int c) { return unites[9 + c - 1]; }
constexpr const std::array<Case, 9>& box_unit(int b) { return unites[18 + b - 1]; }

template <typename Pred>
int count_cells(const std::array<Case, 9>& unit, Pred pred) {
  int n = 0;
  for (Case x : unit) n += pred(x.l, x.c) ? 1 : 0;
  return n;
}

}  // namespace

int PasAPas::nb_chiffre_ligne(int k, int l) const {
  return count_cells(row_unit(l), [&](int i, int j) { return possibles(i, j, k) == 1; });
}

int PasAPas::nb_chiffre_colonne(int k, int c) const {
  return count_cells(column_unit(c), [&](int i, int j) { return possibles(i, j, k) == 1; });
}

int PasAPas::nb_chiffre_carre(int k, int b) const {
  // Tested before box_unit is called, because b = 0 would index unites[17], which is column 9.
  if (!box_valid(b)) return 0;
  return count_cells(box_unit(b), [&](int i, int j) { return possibles(i, j, k) == 1; });
}

// Only the three cells where the line crosses the box can count.
int PasAPas::nb_chiffre_carre_ligne(int k, int b, int l) const {
  if (!box_valid(b) || l < l1_carre(b) || l > l3_carre(b)) return 0;
  int n = 0;
  for (int c = c1_carre(b); c <= c3_carre(b); ++c) n += possibles(l, c, k) == 1 ? 1 : 0;
  return n;
}

int PasAPas::nb_chiffre_carre_colonne(int k, int b, int c) const {
  if (!box_valid(b) || c < c1_carre(b) || c > c3_carre(b)) return 0;
  int n = 0;
  for (int l = l1_carre(b); l <= l3_carre(b); ++l) n += possibles(l, c, k) == 1 ? 1 : 0;
  return n;
}

namespace {

// Adds the counts stored in plan_compte without looking at the digit flags, so the sum is only as
// current as that plane.
int sum_counts(const Possibles& p, const std::array<Case, 9>& unit) {
  int n = 0;
  for (Case x : unit) n += p(x.l, x.c, plan_compte);
  return n;
}

}  // namespace

int PasAPas::nb_possibles_ligne(int l) const { return sum_counts(possibles, row_unit(l)); }
int PasAPas::nb_possibles_colonne(int c) const { return sum_counts(possibles, column_unit(c)); }

int PasAPas::nb_possibles_carre(int b) const {
  return box_valid(b) ? sum_counts(possibles, box_unit(b)) : 0;
}

int PasAPas::nb_possibles_cellule(int l, int c) const { return possibles.flag_sum(l, c); }

int PasAPas::nieme_possible(int l, int c, int n) const {
  int seen = 0;
  for (int k = 1; k <= 9; ++k) {
    // The && moves seen on for candidates only: with 2, 5 and 9 in the cell, n = 2 returns 5, and
    // n = 4 falls through to 0.
    if (possibles(l, c, k) == 1 && ++seen == n) return k;
  }
  return 0;
}

// A cell sees itself by this test, so callers that remove digits must exclude their own pattern
// cells, as elimine_extra_commun does with the corners.
bool PasAPas::se_voient(int l1, int c1, int l2, int c2) {
  return carre_de(l1, c1) == carre_de(l2, c2) || l1 == l2 || c1 == c2;
}

// Gives the lowest column holding k, or 0 for none; it is the sole place only if nb_chiffre_ligne
// gives 1.
int PasAPas::colonne_chiffre_ligne(int l, int k) const {
  for (int c = 1; c <= 9; ++c) {
    if (possibles(l, c, k) == 1) return c;
  }
  return 0;
}

int PasAPas::ligne_chiffre_colonne(int c, int k) const {
  for (int l = 1; l <= 9; ++l) {
    if (possibles(l, c, k) == 1) return l;
  }
  return 0;
}

int PasAPas::ligne_chiffre_carre(int b, int k) const {
  if (!box_valid(b)) return 0;
  for (Case x : box_unit(b)) {
    if (possibles(x.l, x.c, k) == 1) return x.l;
  }
  return 0;
}

// Walks the box in the same order as ligne_chiffre_carre, so on an unchanged store the two results
// name one cell.
int PasAPas::colonne_chiffre_carre(int b, int k) const {
  if (!box_valid(b)) return 0;
  for (Case x : box_unit(b)) {
    if (possibles(x.l, x.c, k) == 1) return x.c;
  }
  return 0;
}

// Whether box b crosses column c is left to the caller; b only chooses the three rows spared.
void PasAPas::efface_colonne_hors_carre(int k, int c, int b) {
  for (int l = 1; l <= 9; ++l) {
    if (l < l1_carre(b) || l > l3_carre(b)) possibles(l, c, k) = 0;
  }
}

void PasAPas::vide_cellule(int l, int c) {
  for (int k = 1; k <= 9; ++k) possibles(l, c, k) = 0;
  // The count is cleared with the flags because the unit sums read it separately; plan_chiffre is
  // left alone.
  possibles(l, c, plan_compte) = 0;
}
