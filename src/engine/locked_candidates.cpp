// Locked candidates: pointing and box-line reduction, on the meeting of a box with a row or a
// column.  All four scan boxes 1..9 outer and digits 1..9 inner; the first find wins.
#include "engine/pas_a_pas.h"

namespace {

// For each digit, the columns of each row (or the rows of each column) where it is a candidate,
// as bits 1..9, read once: the store changes only when a find ends the search.
class Lines {
 public:
  Lines(PasAPas& e, bool rows) : rows_(rows) {
    const CandidateMasks& masks = e.candidate_masks();
    for (int k = 1; k <= 9; ++k) {
      for (int line = 1; line <= 9; ++line)
        cells_[k][line] = rows ? masks.row(k, line) : masks.column(k, line);
    }
  }

  int first(int b) const { return rows_ ? l1_carre(b) : c1_carre(b); }
  int in_line(int k, int line) const { return bit_count(cells_[k][line]); }
  int in_box(int k, int b, int line) const { return bit_count(cells_[k][line] & across(b)); }
  int in_box(int k, int b) const {
    return in_box(k, b, first(b)) + in_box(k, b, first(b) + 1) + in_box(k, b, first(b) + 2);
  }

 private:
  // The box's three lines of the other kind.
  unsigned across(int b) const { return 7u << (rows_ ? c1_carre(b) : l1_carre(b)); }

  bool rows_;
  std::array<std::array<unsigned, 10>, 10> cells_{};
};

// The line of box b that alone holds k inside the box, when k also lies in that line outside the
// box; 0 when there is none.
int pointing_line(const Lines& lines, int k, int b) {
  int line = 0, inside = 0;
  for (int i = lines.first(b); i < lines.first(b) + 3; ++i) {
    const int n = lines.in_box(k, b, i);
    if (n == 0) continue;
    if (line != 0) return 0;
    line = i;
    inside = n;
  }
  return line != 0 && lines.in_line(k, line) > inside ? line : 0;
}

// The first line of box b whose candidates k all lie inside the box, when the box also holds k
// outside that line; 0 when there is none.
int reducing_line(const Lines& lines, int k, int b) {
  for (int i = lines.first(b); i < lines.first(b) + 3; ++i) {
    const int x = lines.in_box(k, b, i);
    if (x != 0 && lines.in_line(k, i) == x && x < lines.in_box(k, b)) return i;
  }
  return 0;
}

// Runs eliminate(k, b, line) on the first box, then digit, for which find gives a line.
template <typename Find, typename Eliminate>
bool first_locked(Find find, Eliminate eliminate) {
  for (int b = 1; b <= 9; ++b) {
    for (int k = 1; k <= 9; ++k) {
      if (const int line = find(k, b)) {
        eliminate(k, b, line);
        return true;
      }
    }
  }
  return false;
}

// Walks a unit: a cell holding k outside the pattern loses it (code 3), one inside is marked
// (code 4).
template <typename InPattern>
void clear_outside(PasAPas& e, const std::array<Case, 9>& unit, int k, InPattern in_pattern) {
  for (Case x : unit) {
    if (e.possibles(x.l, x.c, k) != 1) continue;
    const bool keeps = in_pattern(x);
    if (!keeps) e.possibles(x.l, x.c, k) = 0;
    if (e.mode_suggestion) e.colore_cellule(x.l, x.c, keeps ? code_vert_clair : code_magenta);
  }
}

}  // namespace

// A digit confined to one row of a box leaves the rest of the row; box rows top to bottom.
bool PasAPas::Pointage_Ligne() {
  const Lines rows(*this, true);
  return first_locked([&](int k, int b) { return pointing_line(rows, k, b); },
                      [&](int k, int b, int l) { efface_ligne_hors_carre(k, l, b); });
}

// A digit confined to one column of a box leaves the rest of the column; paints nothing.
bool PasAPas::Pointage_Colonne() {
  const Lines columns(*this, false);
  return first_locked([&](int k, int b) { return pointing_line(columns, k, b); },
                      [&](int k, int b, int c) { efface_colonne_hors_carre(k, c, b); });
}

// A digit of a row confined to one box leaves the rest of the box; box rows top to bottom.
bool PasAPas::Reduction_Ligne() {
  const Lines rows(*this, true);
  return first_locked([&](int k, int b) { return reducing_line(rows, k, b); },
                      [&](int k, int b, int l) { efface_carre_hors_ligne(k, b, l); });
}

// A digit of a column confined to one box leaves the rest of the box; box columns left to right.
bool PasAPas::Reduction_Colonne() {
  const Lines columns(*this, false);
  return first_locked([&](int k, int b) { return reducing_line(columns, k, b); },
                      [&](int k, int b, int c) { efface_carre_hors_colonne(k, b, c); });
}

void PasAPas::efface_ligne_hors_carre(int k, int l, int b) {
  clear_outside(*this, unites[l - 1], k,
                [b](Case x) { return x.c >= c1_carre(b) && x.c <= c3_carre(b); });
}

void PasAPas::efface_carre_hors_ligne(int k, int b, int l) {
  clear_outside(*this, unites[18 + b - 1], k, [l](Case x) { return x.l == l; });
}

void PasAPas::efface_carre_hors_colonne(int k, int b, int c) {
  clear_outside(*this, unites[18 + b - 1], k, [c](Case x) { return x.c == c; });
}
