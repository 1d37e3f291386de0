// Shared by the engine harnesses: what a technique reporting a finding must have done to the
// candidate store.
#pragma once

#include <cstdlib>

#include "engine/hint_engine.h"

inline void require(bool holds) {
  if (!holds) std::abort();
}

// The number of candidates removed; aborts when a candidate came back or a placed digit changed.
inline int removed_candidates(const CandidateStore& before, const CandidateStore& after) {
  int removed = 0;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      require(before(l, c, digit_plane) == after(l, c, digit_plane));
      for (int k = 1; k <= 9; ++k) {
        require(after(l, c, k) <= before(l, c, k));
        removed += before(l, c, k) - after(l, c, k);
      }
    }
  }
  return removed;
}
