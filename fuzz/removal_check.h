// Shared by the engine harnesses: what a technique reporting a finding must have done to the
// candidate store.
#pragma once

#include <cstdlib>

#include "engine/pas_a_pas.h"

inline void require(bool holds) {
  if (!holds) std::abort();
}

// The number of candidates removed; aborts when a candidate came back or a placed digit changed.
inline int removed_candidates(const Possibles& before, const Possibles& after) {
  int removed = 0;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      require(before(l, c, plan_chiffre) == after(l, c, plan_chiffre));
      for (int k = 1; k <= 9; ++k) {
        require(after(l, c, k) <= before(l, c, k));
        removed += before(l, c, k) - after(l, c, k);
      }
    }
  }
  return removed;
}
