/*
 * Draws a bank entry of the chosen level and disguises it with moves that turn one valid grid into
 * another. pick_puzzle fills the solution and the mask, then disguise moves both tables alike, so
 * that each clue stays on its digit. The random choices go through draw_below, so the order of the
 * calls decides which puzzle a given random sequence yields.
 */
#include "generator/puzzle_dealer.h"

#include <algorithm>
#include <utility>

#include "generator/bank.h"

namespace {

template <typename T>
void transpose(Table9<T>& t) {
  for (int l = 1; l <= 9; ++l) {
    // Starting past the diagonal swaps each pair once; a scan of the full table would swap every
    // pair back.
    for (int c = l + 1; c <= 9; ++c) std::swap(t(l, c), t(c, l));
  }
}

template <typename T>
void swap_lines(Table9<T>& t, Direction direction, int x, int y) {
  for (int k = 1; k <= 9; ++k) {
    if (direction == Direction::horizontal) {
      std::swap(t(k, x), t(k, y));
    } else {
      std::swap(t(x, k), t(y, k));
    }
  }
}

}  // namespace

int PuzzleDealer::new_puzzle(int chosen_level, GeneratedSolution& solution, GeneratedMask& mask) {
  const int indices = pick_puzzle(chosen_level, solution, mask);
  disguise(solution, mask);
  return indices;
}

int PuzzleDealer::pick_puzzle(int chosen_level, GeneratedSolution& solution, GeneratedMask& mask) {
  random_.reseed();
  const int lo = 8 * chosen_level + 1;
  // A level owns eight consecutive entries, counted from level 0: level 2 gives lo = 17, hence
  // entries 16 to 23.
  const BankEntry& entry = puzzle_bank[std::size_t(lo + draw_below(8) - 1)];
  int indices = 0;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      const int p = 9 * (l - 1) + c - 1;
      mask(l, c) = entry.mask[p] == '1';
      solution(l, c) = std::uint8_t(entry.solution[p] - '0');
      indices += mask(l, c) ? 1 : 0;
    }
  }
  return indices;
}

// Exchanging block i with A(i) only when i < A(i), i = 1, 2, 3 in turn, is the program's rule:
// A = (3, 1, 2) then gives the arrangement 3, 2, 1, so 3, 1, 2 never occurs.
void PuzzleDealer::disguise(GeneratedSolution& solution, GeneratedMask& mask) {
  if (draw_below(2) == 0) {
    transpose(solution);
    transpose(mask);
  }
  std::array<int, 3> a{1, 2, 3}, b{1, 2, 3};
  shuffle_items(a);
  shuffle_items(b);
  for (int i = 1; i <= 3; ++i) {
    if (i < a[i - 1]) swap_bands_or_stacks(solution, mask, Direction::horizontal, i, a[i - 1]);
    if (i < b[i - 1]) swap_bands_or_stacks(solution, mask, Direction::vertical, i, b[i - 1]);
  }
  for (int bloc = 1; bloc <= 3; ++bloc) {
    // Exchanges stay inside one block, which keeps the boxes valid: block 2 has base 3, so lines
    // and columns 4 to 6.
    const int base = 3 * (bloc - 1);
    a = {1, 2, 3};
    b = {1, 2, 3};
    shuffle_items(a);
    shuffle_items(b);
    for (int i = 1; i <= 3; ++i) {
      if (i < a[i - 1])
        swap_lines_or_columns(solution, mask, Direction::horizontal, base + i, base + a[i - 1]);
      if (i < b[i - 1])
        swap_lines_or_columns(solution, mask, Direction::vertical, base + i, base + b[i - 1]);
    }
  }
  std::array<int, 9> p{1, 2, 3, 4, 5, 6, 7, 8, 9};
  shuffle_items(p);
  renumber(p, solution);
}

void PuzzleDealer::swap_lines_or_columns(GeneratedSolution& solution, GeneratedMask& mask,
                                         Direction direction, int x, int y) {
  swap_lines(solution, direction, x, y);
  swap_lines(mask, direction, x, y);
}

void PuzzleDealer::swap_bands_or_stacks(GeneratedSolution& solution, GeneratedMask& mask,
                                        Direction direction, int x, int y) {
  for (int t = 1; t <= 3; ++t)
    swap_lines_or_columns(solution, mask, direction, 3 * (x - 1) + t, 3 * (y - 1) + t);
}

// Digit d becomes p[d - 1], so the solution must hold 1 to 9 in every cell. The mask needs no
// change.
void PuzzleDealer::renumber(const std::array<int, 9>& p, GeneratedSolution& solution) {
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) solution(l, c) = std::uint8_t(p[solution(l, c) - 1]);
  }
}

// Position i, from the last down to the first, takes the (k+1)-th element not yet used.
void PuzzleDealer::shuffle(int* items, int n) {
  std::array<int, 9> pool{};
  std::array<bool, 9> taken{};
  std::copy(items, items + n, pool.begin());
  for (int i = n; i >= 1; --i) {
    int k = draw_below(i);
    // A taken element is skipped without counting down k. From 1, 2, 3 with draws 0, 1, 0: the
    // last place takes 1, the middle one passes over 2 and takes 3, the first gets 2.
    int j = 0;
    while (taken[std::size_t(j)] || k-- > 0) ++j;
    items[i - 1] = pool[std::size_t(j)];
    taken[std::size_t(j)] = true;
  }
}

// Truncation gives the floor (0.99 with n = 8 is 7.92, so 7); the min holds the result in range
// should the product reach n.
int PuzzleDealer::draw_below(int n) { return std::min(int(random_.next() * n), n - 1); }
