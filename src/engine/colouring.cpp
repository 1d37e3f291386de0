// Simple colouring, the last resort: for each digit, then each strongly linked ordered pair of
// cells (a, b) in number order, colours the cluster of a and b in two alternating colours and
// removes the digit from the cells that see both colours (trap), or else from every cell of a
// colour two of whose cells see each other (wrap).
#include "engine/digit_cells.h"

namespace {

using Couleurs = std::array<std::int16_t, 82>;

// Depth first from a, in number order.  An uncoloured a has no colour to pass on (and would
// recurse without end between two uncoloured cells).
void colour_from(Couleurs& couleurs, const DigitLinks& links, int a) {
  if (couleurs[a] == 0) return;
  for (int m = links[a].next(0); m != 0; m = links[a].next(m)) {
    if (m == a || couleurs[m] != 0) continue;
    couleurs[m] = std::int16_t(-couleurs[a]);
    colour_from(couleurs, links, m);
  }
}

struct Classes {
  CellSet first, second;  // colours 1 and -1
};

Classes colour_classes(const Couleurs& couleurs) {
  Classes s;
  for (int n = 1; n <= 81; ++n) {
    if (couleurs[n] == 1) s.first = s.first.with(n);
    if (couleurs[n] == -1) s.second = s.second.with(n);
  }
  return s;
}

// The colourings of one digit that removed nothing.  Both rules read the two colour classes
// alike, so a colouring already tried, or its mirror image, removes nothing again; most linked
// pairs of a cluster give the same colouring.
class FailedColourings {
 public:
  bool contains(Classes c) const {
    for (int i = 0; i < size_; ++i) {
      const Classes& e = list_[i];
      if ((e.first == c.first && e.second == c.second) ||
          (e.first == c.second && e.second == c.first)) {
        return true;
      }
    }
    return false;
  }
  void add(Classes c) {
    if (size_ < int(list_.size())) list_[size_++] = c;
  }

 private:
  std::array<Classes, 81> list_;
  int size_ = 0;
};

}  // namespace

bool PasAPas::Coloriage() {
  for (int k = 1; k <= 9; ++k) {
    raz_couleurs();
    const DigitLinks links = strong_links_of(*this, k);
    FailedColourings failed;
    for (int a = 1; a <= 81; ++a) {
      for (int b = links[a].next(0); b != 0; b = links[a].next(b)) {
        if (b == a) continue;
        couleurs[a] = 1;
        couleurs[b] = -1;
        colour_from(couleurs, links, a);
        colour_from(couleurs, links, b);
        const Classes classes = colour_classes(couleurs);
        if (!failed.contains(classes)) {
          if (piege_couleurs(k) || conflit_couleurs(k)) {
            if (mode_suggestion) affiche_couleurs();
            raz_couleurs();
            return true;
          }
          failed.add(classes);
        }
        raz_couleurs();
      }
    }
  }
  return false;
}

void PasAPas::colorie(int a, int k) { colour_from(couleurs, strong_links_of(*this, k), a); }

void PasAPas::raz_couleurs() { couleurs.fill(0); }

bool PasAPas::piege_couleurs(int k) {
  const auto [first, second] = colour_classes(couleurs);
  const CellSet open = candidate_cells(*this, k) - first - second;
  bool removed = false;
  for (int n = open.next(0); n != 0; n = open.next(n)) {
    if ((voisins[n] & first).empty() || (voisins[n] & second).empty()) continue;
    possibles(ligne_de(n), colonne_de(n), k) = 0;
    removed = true;
    if (mode_suggestion) colore_cellule(ligne_de(n), colonne_de(n), code_magenta);
  }
  return removed;
}

bool PasAPas::conflit_couleurs(int k) {
  const auto [first, second] = colour_classes(couleurs);
  const CellSet coloured = candidate_cells(*this, k) & (first | second);
  for (int n = coloured.next(0); n != 0; n = coloured.next(n)) {
    const CellSet same = couleurs[n] == 1 ? first : second;
    if ((voisins[n] & same.without(n)).empty()) continue;
    for (int m = same.next(0); m != 0; m = same.next(m))
      possibles(ligne_de(m), colonne_de(m), k) = 0;
    return true;
  }
  return false;
}

void PasAPas::affiche_couleurs() {
  for (int m = 1; m <= 81; ++m) {
    const int l = ligne_de(m), c = colonne_de(m);
    if (possibles(l, c, plan_chiffre) != 0) continue;
    colore_cellule(l, c,
                   couleurs[m] == 1    ? code_vert_clair
                   : couleurs[m] == -1 ? code_jaune
                                       : code_efface);
  }
}
