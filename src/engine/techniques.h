// The techniques of the hints, one entry each: the chain's nineteen in chain order with the
// strong-link build in its place, then the steps of the advanced tier.  The driver runs the chain
// from it; the journal names and words each step by it; the practice bank, the CLI and the tests
// know the techniques by its names.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/hint_engine.h"

enum class Stage {
  chain,       // a technique of the chain
  link_build,  // builds the strong links for the two after it, and removes nothing
  advanced,    // a step of the advanced tier, found in the tier's own order
};

// Which candidates make the digits of a technique's pattern.
enum class PatternDigits {
  removed,        // one digit, the one taken away
  cells_before,   // every candidate of the pattern cells before the call (a naked set, a wing)
  cells_after,    // every candidate the pattern cells keep (a hidden set)
  common_before,  // the candidates all the pattern cells share (the rectangle's two digits)
  twin_pair,      // the two candidates of the first two pattern cells holding just the same two
};

// What the journal adds to the cells a technique painted.
enum class PatternCompletion {
  none,
  column_keeping,  // pointing in a column paints nothing: the cells of the column keeping the digit
  hidden_pair,     // a hidden pair paints only the cells it strips: its other cell
};

struct TechniqueInfo {
  std::string_view name;  // as `trace` prints it, and the practice bank's key
  Stage stage;
  bool (HintEngine::*routine)();  // none for the advanced tier
  std::string_view en, fr;
  PatternDigits digits;
  PatternCompletion completion;
};

// clang-format off
inline constexpr std::array<TechniqueInfo, 36> techniques = {{
    {"Pointage_Ligne",      Stage::chain, &HintEngine::pointing_row,      "Pointing (row)",    "Pointage (ligne)",    PatternDigits::removed,       PatternCompletion::none},
    {"Pointage_Colonne",    Stage::chain, &HintEngine::pointing_column,    "Pointing (column)", "Pointage (colonne)",  PatternDigits::removed,       PatternCompletion::column_keeping},
    {"Reduction_Ligne",     Stage::chain, &HintEngine::claiming_row,     "Claiming (row)",    "Réduction (ligne)",   PatternDigits::removed,       PatternCompletion::none},
    {"Reduction_Colonne",   Stage::chain, &HintEngine::claiming_column,   "Claiming (column)", "Réduction (colonne)", PatternDigits::removed,       PatternCompletion::none},
    {"Paire_Nue",           Stage::chain, &HintEngine::naked_pair,           "Naked pair",        "Paire nue",           PatternDigits::cells_before,  PatternCompletion::none},
    {"Paire_Cachee",        Stage::chain, &HintEngine::hidden_pair,        "Hidden pair",       "Paire cachée",        PatternDigits::cells_after,   PatternCompletion::hidden_pair},
    {"Triplet_Nu",          Stage::chain, &HintEngine::naked_triple,          "Naked triple",      "Triplet nu",          PatternDigits::cells_before,  PatternCompletion::none},
    {"Triplet_Cache",       Stage::chain, &HintEngine::hidden_triple,       "Hidden triple",     "Triplet caché",       PatternDigits::cells_after,   PatternCompletion::none},
    {"Rectangle_Unique",    Stage::chain, &HintEngine::unique_rectangle,    "Unique rectangle",  "Rectangle unique",    PatternDigits::common_before, PatternCompletion::none},
    {"Quadruplet_Nu",       Stage::chain, &HintEngine::naked_quad,       "Naked quad",        "Quadruplet nu",       PatternDigits::cells_before,  PatternCompletion::none},
    {"X_Wing",              Stage::chain, &HintEngine::x_wing,              "X-wing",            "X-wing",              PatternDigits::removed,       PatternCompletion::none},
    {"Quadruplet_Cache",    Stage::chain, &HintEngine::hidden_quad,    "Hidden quad",       "Quadruplet caché",    PatternDigits::cells_after,   PatternCompletion::none},
    {"Swordfish",           Stage::chain, &HintEngine::swordfish,           "Swordfish",         "Swordfish",           PatternDigits::removed,       PatternCompletion::none},
    {"Jellyfish",           Stage::chain, &HintEngine::jellyfish,           "Jellyfish",         "Jellyfish",           PatternDigits::removed,       PatternCompletion::none},
    {"XY_Wing",             Stage::chain, &HintEngine::xy_wing,             "XY-wing",           "XY-wing",             PatternDigits::cells_before,  PatternCompletion::none},
    {"XYZ_Wing",            Stage::chain, &HintEngine::xyz_wing,            "XYZ-wing",          "XYZ-wing",            PatternDigits::cells_before,  PatternCompletion::none},
    {"X_Wing_Aileron",      Stage::chain, &HintEngine::finned_x_wing,      "Finned X-wing",     "X-wing à aileron",    PatternDigits::removed,       PatternCompletion::none},
    {"calcule_liens_forts", Stage::link_build, &HintEngine::build_strong_links, "Strong links", "Liens forts",         PatternDigits::removed,       PatternCompletion::none},
    {"W_Wing",              Stage::chain, &HintEngine::w_wing,              "W-wing",            "W-wing",              PatternDigits::twin_pair,     PatternCompletion::none},
    {"Coloriage",           Stage::chain, &HintEngine::simple_colouring,           "Simple colouring",  "Coloriage",           PatternDigits::removed,       PatternCompletion::none},
    {"X_Chain",                  Stage::advanced, nullptr, "X-chain",                  "X-chain",                          PatternDigits::removed, PatternCompletion::none},
    {"X_Cycle",                  Stage::advanced, nullptr, "X-cycle",                  "X-cycle",                          PatternDigits::removed, PatternCompletion::none},
    {"XY_Chain",                 Stage::advanced, nullptr, "XY-chain",                 "XY-chain",                         PatternDigits::removed, PatternCompletion::none},
    {"ALS_XZ",                   Stage::advanced, nullptr, "ALS-XZ",                   "ALS-XZ",                           PatternDigits::removed, PatternCompletion::none},
    {"AIC",                      Stage::advanced, nullptr, "AIC",                      "Chaîne AIC",                       PatternDigits::removed, PatternCompletion::none},
    {"Grouped_AIC",              Stage::advanced, nullptr, "Grouped AIC",              "Chaîne AIC groupée",               PatternDigits::removed, PatternCompletion::none},
    {"Continuous_Nice_Loop",     Stage::advanced, nullptr, "Continuous nice loop",     "Boucle continue",                  PatternDigits::removed, PatternCompletion::none},
    {"Discontinuous_Nice_Loop",  Stage::advanced, nullptr, "Discontinuous nice loop",  "Boucle discontinue",               PatternDigits::removed, PatternCompletion::none},
    {"Cell_Forcing_Chain",       Stage::advanced, nullptr, "Cell forcing chain",       "Chaîne forcée de case",            PatternDigits::removed, PatternCompletion::none},
    {"Unit_Forcing_Chain",       Stage::advanced, nullptr, "Unit forcing chain",       "Chaîne forcée d'unité",            PatternDigits::removed, PatternCompletion::none},
    {"Contradiction_Net",        Stage::advanced, nullptr, "Contradiction net",        "Réseau de contradiction",          PatternDigits::removed, PatternCompletion::none},
    {"Cell_Forcing_Net",         Stage::advanced, nullptr, "Cell forcing net",         "Réseau forcé de case",             PatternDigits::removed, PatternCompletion::none},
    {"Unit_Forcing_Net",         Stage::advanced, nullptr, "Unit forcing net",         "Réseau forcé d'unité",             PatternDigits::removed, PatternCompletion::none},
    {"Nested_Contradiction_Net", Stage::advanced, nullptr, "Nested contradiction net", "Réseau de contradiction imbriqué", PatternDigits::removed, PatternCompletion::none},
    {"Nested_Cell_Forcing_Net",  Stage::advanced, nullptr, "Nested cell forcing net",  "Réseau forcé de case imbriqué",    PatternDigits::removed, PatternCompletion::none},
    {"Nested_Unit_Forcing_Net",  Stage::advanced, nullptr, "Nested unit forcing net",  "Réseau forcé d'unité imbriqué",    PatternDigits::removed, PatternCompletion::none},
}};
// clang-format on

// The chain, link build included, is the table's first entries.
inline constexpr std::size_t chain_length = 20;

constexpr bool chain_comes_first() {
  for (std::size_t i = 0; i < techniques.size(); ++i) {
    if ((i < chain_length) != (techniques[i].stage != Stage::advanced)) return false;
    if ((techniques[i].routine != nullptr) != (i < chain_length)) return false;
  }
  return true;
}
static_assert(chain_comes_first(), "the chain's entries, each with its routine, come first");

// The entry of that name, or null.
const TechniqueInfo* technique_named(std::string_view name);
// Its position in the chain, 0 for the first, or -1 for a name outside the chain.
int chain_position(std::string_view name);
// The nineteen techniques of the chain by their names, in chain order: the link build removes
// nothing, and is no technique of its own.
std::vector<std::string_view> chain_techniques();
