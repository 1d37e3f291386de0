/*
 * Turns a puzzle's rating or its number of solutions into the words the player reads. rating_text
 * puts together the difficulty line and takes the hardest step's name from rated_step_name, which
 * looks it up in a fixed bilingual table. The two solution-count functions draw on the Messages
 * table instead, so they follow its language rather than a Language argument.
 */
#include "game/rating_text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct StepName {
  std::string_view en, fr;
};

// In the order of RatedStep.
// clang-format off
constexpr std::array<StepName, rated_step_count> names = {{
    {"Hidden single in a box",           "Singleton caché dans un carré"},
    {"Hidden single in a row or column", "Singleton caché dans une ligne ou une colonne"},
    {"Direct pointing",                  "Pointage direct"},
    {"Direct claiming",                  "Réduction directe"},
    {"Direct hidden pair",               "Paire cachée directe"},
    {"Naked single",                     "Singleton nu"},
    {"Direct hidden triple",             "Triplet caché direct"},
    {"Pointing",                         "Pointage"},
    {"Claiming",                         "Réduction"},
    {"Naked pair",                       "Paire nue"},
    {"X-wing",                           "X-wing"},
    {"Hidden pair",                      "Paire cachée"},
    {"Naked triple",                     "Triplet nu"},
    {"Swordfish",                        "Swordfish"},
    {"Hidden triple",                    "Triplet caché"},
    {"Sashimi X-wing",                   "X-wing sashimi"},
    {"Finned X-wing",                    "X-wing à aileron"},
    {"XY-wing",                          "XY-wing"},
    {"XYZ-wing",                         "XYZ-wing"},
    {"Unique rectangle",                 "Rectangle unique"},
    {"W-wing",                           "W-wing"},
    {"Naked quad",                       "Quadruplet nu"},
    {"Jellyfish",                        "Jellyfish"},
    {"Simple colouring (trap)",          "Coloriage (piège)"},
    {"Simple colouring (wrap)",          "Coloriage (conflit)"},
    {"Hidden quad",                      "Quadruplet caché"},
}};
// clang-format on

}  // namespace

std::string rated_step_name(RatedStep s, Language language) {
  // The enum's value is the row in names, so a step added to or moved in RatedStep needs the same
  // change there. A row left out at the end would still compile and give an empty name.
  const StepName& n = names[std::size_t(s)];
  return std::string(language == Language::fr ? n.fr : n.en);
}

std::string solution_count_text(int solutions, const Messages& messages) {
  if (solutions == 1) return {};
  // Any count other than 0 and 1 reads as several.
  return messages[solutions == 0 ? TextKey::clues_no_solution : TextKey::clues_several_solutions];
}

std::string composed_text(int solutions, const Messages& messages) {
  constexpr TextKey texts[] = {TextKey::own_puzzle_no_solution, TextKey::own_puzzle_one_solution,
                               TextKey::own_puzzle_several_solutions};
  // The clamped count is the index: 0 and 1 pick their own text, and 2, 3 or 50 all pick the
  // third.
  return messages[texts[std::clamp(solutions, 0, 2)]];
}

std::string rating_text(const Rating& r, Language language) {
  const bool fr = language == Language::fr;
  // Clues that break a rule, and puzzles whose uniqueness steps meet a contradiction because
  // they have several solutions.
  if (r.end == Rating::End::contradiction) {
    // This comes before any look at tenths or hardest, which play no part in the answer.
    return fr ? "Difficulté : aucune, la grille n'a pas de solution unique"
              : "Difficulty: none, the grid has no single solution";
  }
  if (r.end == Rating::End::beyond && r.tenths == 0) {  // not even a first step is ours
    return fr ? "Difficulté : au-delà des techniques du programme"
              : "Difficulty: beyond the program's techniques";
  }
  // With tenths 42 and an XY-wing as hardest, French gives "Difficulté 4,2 : XY-wing", with a
  // decimal comma and a space before the colon; when the end is beyond, "supérieure à " comes
  // before the number.
  std::string text = fr ? "Difficulté " : "Difficulty ";
  if (r.end == Rating::End::beyond) text += fr ? "supérieure à " : "more than ";
  text += tenths_text(r.tenths, fr ? ',' : '.');
  // At 0 tenths no step is named, and hardest is not read.
  if (r.tenths == 0) return text;
  return text + (fr ? " : " : ": ") + rated_step_name(r.hardest, language);
}
