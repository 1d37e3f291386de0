/*
 * Makes a new puzzle by drawing a bank entry and rearranging it in ways that keep a sudoku valid.
 * The solution and its mask pass through the same moves in step, because a clue is a mask cell
 * laid over the digit at the same place. Only the final renumbering leaves the mask alone, as it
 * moves no cell. All the draws come from the one random source, reseeded when an entry is chosen
 * and not again during the rearranging.
 */
#include "generator/module1.h"

#include <algorithm>
#include <utility>

#include "generator/bank.h"

namespace {

template <typename T>
void transpose(Table9<T>& t) {
  for (int l = 1; l <= 9; ++l) {
    // Starting above the diagonal swaps each pair once; a full sweep would swap it back.
    for (int c = l + 1; c <= 9; ++c) std::swap(t(l, c), t(c, l));
  }
}

template <typename T>
void swap_lines(Table9<T>& t, Direction sens, int x, int y) {
  for (int k = 1; k <= 9; ++k) {
    if (sens == Direction::horizontal) {
      std::swap(t(k, x), t(k, y));
    } else {
      std::swap(t(x, k), t(y, k));
    }
  }
}

}  // namespace

int Module1::nouvelle_grille(int num_niveau, SolutionGeneree& solution, MasqueGenere& masque) {
  const int indices = choisit_grille(num_niveau, solution, masque);
  transforme_grille(solution, masque);
  return indices;
}

int Module1::choisit_grille(int num_niveau, SolutionGeneree& solution, MasqueGenere& masque) {
  hasard_.reseed();
  // Level 2 gives lo = 17, so the draw covers entries 17 to 24, at indices 16 to 23.
  const int lo = 8 * num_niveau + 1;
  const EntreeBanque& entree = banque[std::size_t(lo + draw_below(8) - 1)];
  int indices = 0;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      const int p = 9 * (l - 1) + c - 1;
      masque(l, c) = entree.masque[p] == '1';
      solution(l, c) = std::uint8_t(entree.solution[p] - '0');
      indices += masque(l, c) ? 1 : 0;
    }
  }
  return indices;
}

// Exchanging block i with A(i) only when i < A(i), i = 1, 2, 3 in turn, is the program's rule:
// A = (3, 1, 2) then gives the arrangement 3, 2, 1, so 3, 1, 2 never occurs.
void Module1::transforme_grille(SolutionGeneree& solution, MasqueGenere& masque) {
  if (draw_below(2) == 0) {
    transpose(solution);
    transpose(masque);
  }
  std::array<int, 3> a{1, 2, 3}, b{1, 2, 3};
  melange(a);
  melange(b);
  for (int i = 1; i <= 3; ++i) {
    if (i < a[i - 1]) echange_bloc(solution, masque, Direction::horizontal, i, a[i - 1]);
    if (i < b[i - 1]) echange_bloc(solution, masque, Direction::vertical, i, b[i - 1]);
  }
  for (int bloc = 1; bloc <= 3; ++bloc) {
    const int base = 3 * (bloc - 1);
    a = {1, 2, 3};
    b = {1, 2, 3};
    melange(a);
    melange(b);
    for (int i = 1; i <= 3; ++i) {
      if (i < a[i - 1]) echange(solution, masque, Direction::horizontal, base + i, base + a[i - 1]);
      if (i < b[i - 1]) echange(solution, masque, Direction::vertical, base + i, base + b[i - 1]);
    }
  }
  std::array<int, 9> p{1, 2, 3, 4, 5, 6, 7, 8, 9};
  melange(p);
  renumerote(p, solution);
}

void Module1::echange(SolutionGeneree& solution, MasqueGenere& masque, Direction sens, int x,
                      int y) {
  swap_lines(solution, sens, x, y);
  swap_lines(masque, sens, x, y);
}

void Module1::echange_bloc(SolutionGeneree& solution, MasqueGenere& masque, Direction sens, int x,
                           int y) {
  for (int t = 1; t <= 3; ++t) echange(solution, masque, sens, 3 * (x - 1) + t, 3 * (y - 1) + t);
}

void Module1::renumerote(const std::array<int, 9>& p, SolutionGeneree& solution) {
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) solution(l, c) = std::uint8_t(p[solution(l, c) - 1]);
  }
}

// Position i, from the last down to the first, takes the (k+1)-th element not yet used.
void Module1::shuffle(int* liste, int n) {
  std::array<int, 9> travail{};
  std::array<bool, 9> pris{};
  std::copy(liste, liste + n, travail.begin());
  // From 1, 2, 3 with draws 1, 1, 0, the last place takes 2, the middle one 3 and the first 1.
  // Elements already taken are stepped over without using up k.
  for (int i = n; i >= 1; --i) {
    int k = draw_below(i);
    int j = 0;
    while (pris[std::size_t(j)] || k-- > 0) ++j;
    liste[i - 1] = travail[std::size_t(j)];
    pris[std::size_t(j)] = true;
  }
}

// The cap keeps the result in range should the product round up to n.
int Module1::draw_below(int n) { return std::min(int(hasard_.next() * n), n - 1); }
