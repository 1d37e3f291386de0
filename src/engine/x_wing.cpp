// X-wing.
#include <initializer_list>

#include "engine/hint_engine.h"

// Removes a digit from two cover lines outside two base lines that hold it in exactly those two
// cells; rows as base lines for every digit before columns, digits ascending within each.
bool HintEngine::x_wing() {
  const CandidateMasks& masks = candidate_masks();
  for (bool base_rows : {true, false}) {
    for (int p = 1; p <= 9; ++p) {
      const bool acted = fish_search(x_wing_search, masks, p, base_rows, [&] {
        const Fish f = find_fish(masks, p, base_rows, 2, 2);
        if (f.size != 0) eliminate_fish(f);
        return f.size != 0;
      });
      if (acted) return true;
    }
  }
  return false;
}
