// The rating of a puzzle as the player reads it, under the grid and in the journal.
#pragma once

#include <string>

#include "engine/rater.h"
#include "game/messages.h"

// "Difficulty 4.2: XY-wing" / "Difficulté 4,2 : XY-wing"; "more than 4.2" when the puzzle needs
// more than our techniques.
std::string rating_text(const Rating& r, Language language);
// What the rating line says instead of a rating for clues with no solution (0) or several (2);
// empty for one.
std::string solution_count_text(int solutions, const Messages& messages);
// What the rating line says of a puzzle the player is typing: that its digits have no solution
// (0), one (1) or several (2).
std::string composed_text(int solutions, const Messages& messages);
// The step's name: "XY-wing", "Hidden single in a box" / "Singleton caché dans un carré".
std::string rated_step_name(RatedStep s, Language language);
