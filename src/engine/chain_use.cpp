#include "engine/chain_use.h"

#include <algorithm>

bool ChainUse::uses_technique(std::string_view name) const {
  const int i = chain_position(name);
  return i >= 0 && uses[std::size_t(i)] > 0;
}

// Played as a player answering Yes to every hint.
ChainUse chain_use(const std::array<std::uint8_t, 81>& grid) {
  Cells cells{};
  std::copy(grid.begin(), grid.end(), cells.begin());
  HintEngine engine;
  engine.hint_mode = true;  // as the hint button plays it
  engine.keep_findings = true;
  ChainUse use;
  for (const HintRun* run = &engine.next_hint(cells);; run = &engine.next_hint_after_single()) {
    for (const Finding& f : run->findings) ++use.uses[std::size_t(chain_position(f.technique))];
    use.end = run->end;
    if (run->end != HintEnd::single) return use;
  }
}
