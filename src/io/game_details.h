// What a game file keeps beside its cells: the puzzle's level, the clue colour, the options, the
// time spent and the known solution.  They are comment lines "#@ <name> <value>"
// after the header lines, which other readers of the format skip like any comment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/look.h"

struct GameDetails {
  int chosen_level = -1;  // 0..4, or -1 for a grid that no level made (read, pasted)
  Rgb clue_colour{255, 255, 192};
  bool protect_clues = true;
  bool verify_on_the_fly = false;
  bool show_candidates = false;
  long long seconds = 0;
  std::string solution_digits;  // 81 digits, or empty
};

std::vector<std::string> detail_lines(const GameDetails& d);
// The details a text carries; each one missing or unreadable keeps its value in `d`.
GameDetails read_details(std::string_view text, GameDetails d = {});
