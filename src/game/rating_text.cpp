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
    {"Skyscraper",                       "Gratte-ciel"},
    {"Two-string kite",                  "Cerf-volant"},
    {"XY-wing",                          "XY-wing"},
    {"Turbot fish",                      "Turbot"},
    {"Empty rectangle",                  "Rectangle vide"},
    {"XYZ-wing",                         "XYZ-wing"},
    {"Unique rectangle",                 "Rectangle unique"},
    {"Naked quad",                       "Quadruplet nu"},
    {"Jellyfish",                        "Jellyfish"},
    {"Hidden quad",                      "Quadruplet caché"},
    {"Three strong-linked fish",         "Poisson à trois liens forts"},
    {"WXYZ-wing",                        "WXYZ-wing"},
    {"Bivalue universal grave",          "Tombeau bivalent universel"},
    {"Four strong-linked fish",          "Poisson à quatre liens forts"},
    {"Aligned pair exclusion",           "Exclusion de paires alignées"},
    {"VWXYZ-wing",                       "VWXYZ-wing"},
    {"X-cycle",                          "Cycle X"},
    {"Y-cycle",                          "Cycle Y"},
    {"Forcing X-chain",                  "Chaîne X forcée"},
    {"UVWXYZ-wing",                      "UVWXYZ-wing"},
    {"Bidirectional cycle",              "Cycle bidirectionnel"},
    {"Forcing chain",                    "Chaîne forcée"},
    {"Aligned triple exclusion",         "Exclusion de triplets alignés"},
    {"Nishio forcing chain",             "Chaîne forcée de Nishio"},
    {"TUVWXYZ-wing",                     "TUVWXYZ-wing"},
    {"Cell forcing chains",              "Chaînes forcées d'une case"},
    {"Unit forcing chains",              "Chaînes forcées d'une unité"},
    {"Dynamic contradiction",            "Contradiction dynamique"},
    {"Dynamic double forcing chain",     "Double chaîne forcée dynamique"},
    {"Dynamic cell forcing chains",      "Chaînes forcées dynamiques d'une case"},
    {"Dynamic unit forcing chains",      "Chaînes forcées dynamiques d'une unité"},
    {"Nested forcing chains",            "Chaînes forcées imbriquées"},
}};
// clang-format on

}  // namespace

std::string rated_step_name(RatedStep s, Language language) {
  const StepName& n = names[std::size_t(s)];
  return std::string(language == Language::fr ? n.fr : n.en);
}

std::string solution_count_text(int solutions, const Messages& messages) {
  if (solutions == 1) return {};
  return messages[solutions == 0 ? TextKey::clues_no_solution : TextKey::clues_several_solutions];
}

std::string composed_text(int solutions, const Messages& messages) {
  constexpr TextKey texts[] = {TextKey::own_puzzle_no_solution, TextKey::own_puzzle_one_solution,
                               TextKey::own_puzzle_several_solutions};
  return messages[texts[std::clamp(solutions, 0, 2)]];
}

std::string rating_text(const Rating& r, Language language) {
  const bool fr = language == Language::fr;
  if (r.end == Rating::End::several) {
    return fr ? "Difficulté : aucune, la grille a plusieurs solutions"
              : "Difficulty: none, the grid has several solutions";
  }
  if (r.end == Rating::End::unsolvable) {
    return fr ? "Difficulté : aucune, la grille n'a pas de solution"
              : "Difficulty: none, the grid has no solution";
  }
  if (r.end == Rating::End::beyond && r.tenths == 0) {  // not even a first step is ours
    return fr ? "Difficulté : au-delà des techniques du programme"
              : "Difficulty: beyond the program's techniques";
  }
  std::string text = fr ? "Difficulté " : "Difficulty ";
  if (r.end == Rating::End::beyond) text += fr ? "supérieure à " : "more than ";
  text += tenths_text(r.tenths, fr ? ',' : '.');
  if (r.tenths == 0) return text;
  return text + (fr ? " : " : ": ") + rated_step_name(r.hardest, language);
}
