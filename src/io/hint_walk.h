// The whole solve of a puzzle by hints, as a player answering Yes to every one, the advanced tier
// going on wherever the chain gives up: each step of the game's hint journal in order, and the
// solution.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/hint_engine.h"
#include "game/journal.h"

struct HintWalk {
  std::string puzzle;    // 81 characters, '.' for an empty cell
  std::string solution;  // 81 digits; empty when the clues have none
  bool several = false;  // the clues have more than one solution; `solution` is the first
  std::vector<JournalStep> steps;
  HintEnd end = HintEnd::no_hint;  // how the last hint run ended
  // The techniques the steps used, by their chain names, in the order they first served.
  std::vector<std::string> techniques() const;
};

// Nothing is played on a puzzle whose clues have no completion.
HintWalk walk_hints(const std::string& puzzle);
