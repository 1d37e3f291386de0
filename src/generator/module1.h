// New puzzles: a bank entry of the chosen level, disguised by transposition, exchanges of bands,
// stacks, rows and columns inside them, and a renumbering of the digits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "generator/random_source.h"

// A 9x9 table indexed (row, column), both 1..9.
template <typename T>
class Table9 {
 public:
  T& operator()(int l, int c) { return v_[std::size_t((l - 1) * 9 + c - 1)]; }
  T operator()(int l, int c) const { return v_[std::size_t((l - 1) * 9 + c - 1)]; }

 private:
  std::array<T, 81> v_{};
};

using SolutionGeneree = Table9<std::uint8_t>;
using MasqueGenere = Table9<bool>;

// "horizontal" exchanges columns (or stacks), "vertical" rows (or bands).
enum class Direction { horizontal, vertical };

class Module1 {
 public:
  explicit Module1(RandomSource& hasard) : hasard_(hasard) {}

  // Both return the clue count of the drawn entry, which the window shows.
  int nouvelle_grille(int num_niveau, SolutionGeneree& solution, MasqueGenere& masque);
  int choisit_grille(int num_niveau, SolutionGeneree& solution, MasqueGenere& masque);

  void transforme_grille(SolutionGeneree& solution, MasqueGenere& masque);

  template <std::size_t N>
  void melange(std::array<int, N>& liste) {
    static_assert(N <= 9);
    shuffle(liste.data(), int(N));
  }

  static void echange(SolutionGeneree& solution, MasqueGenere& masque, Direction sens, int x,
                      int y);
  static void echange_bloc(SolutionGeneree& solution, MasqueGenere& masque, Direction sens, int x,
                           int y);
  static void renumerote(const std::array<int, 9>& p, SolutionGeneree& solution);

 private:
  void shuffle(int* liste, int n);
  int draw_below(int n);  // floor(n r), 0..n-1

  RandomSource& hasard_;
};
