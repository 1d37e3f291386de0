// The hint driver: refresh, stop on a complete grid (a contradiction when it repeats a digit) or
// a contradictory one, look for a single, else try the techniques in chain order until one
// removes candidates, and start the pass again.
#include "core/rules.h"
#include "engine/pas_a_pas.h"

// clang-format off
const std::array<PasAPas::Technique, PasAPas::taille_chaine> PasAPas::chaine = {{
    {"Pointage_Ligne",      &PasAPas::Pointage_Ligne,      false},
    {"Pointage_Colonne",    &PasAPas::Pointage_Colonne,    false},
    {"Reduction_Ligne",     &PasAPas::Reduction_Ligne,     false},
    {"Reduction_Colonne",   &PasAPas::Reduction_Colonne,   false},
    {"Paire_Nue",           &PasAPas::Paire_Nue,           false},
    {"Paire_Cachee",        &PasAPas::Paire_Cachee,        false},
    {"Triplet_Nu",          &PasAPas::Triplet_Nu,          false},
    {"Triplet_Cache",       &PasAPas::Triplet_Cache,       false},
    {"Rectangle_Unique",    &PasAPas::Rectangle_Unique,    false},
    {"Quadruplet_Nu",       &PasAPas::Quadruplet_Nu,       false},
    {"X_Wing",              &PasAPas::X_Wing,              false},
    {"Quadruplet_Cache",    &PasAPas::Quadruplet_Cache,    false},
    {"Swordfish",           &PasAPas::Swordfish,           false},
    {"Jellyfish",           &PasAPas::Jellyfish,           false},
    {"XY_Wing",             &PasAPas::XY_Wing,             false},
    {"XYZ_Wing",            &PasAPas::XYZ_Wing,            false},
    {"X_Wing_Aileron",      &PasAPas::X_Wing_Aileron,      false},
    {"calcule_liens_forts", &PasAPas::calcule_liens_forts, true },  // builds liens_forts for 19, 20
    {"W_Wing",              &PasAPas::W_Wing,              false},
    {"Coloriage",           &PasAPas::Coloriage,           false},
}};
// clang-format on

namespace {

Cells placed_digits(const Possibles& p) {
  Cells grid{};
  for (int k = 0; k < 81; ++k) grid[std::size_t(k)] = p(k / 9 + 1, k % 9 + 1, plan_chiffre);
  return grid;
}

}  // namespace

// An accepted single starts a new run; the runs are unwound into this loop, which shows the
// player the same sequence as runs nested inside each answer.
FinSuggestion PasAPas::suggestion() {
  FinSuggestion fin;
  init_possibles();
  for (;;) {
    relance_ = false;
    while (run_pass(fin) == Pass::again) {
    }
    if (!relance_) return fin;
    lay_placed_single(placed_, placed_digit_);
  }
}

FinSuggestion PasAPas::suggestion_avancee() {
  avance_ = true;
  const FinSuggestion fin = suggestion();
  avance_ = false;
  return fin;
}

PasAPas::Pass PasAPas::run_pass(FinSuggestion& fin) {
  maj_possibles();
  // Nothing below changes the store before a single is found, which ends the pass.
  const CandidateMasks& masks = candidate_masks();
  if (complete_grid(masks)) {
    // A full grid that repeats a digit is no solved puzzle.
    if (!sans_conflit(placed_digits(possibles))) {
      board_.message(board_.message_text(Texte::impossible), Icone::exclamation, Boutons::ok);
      fin = FinSuggestion::contradiction;
      return Pass::ended;
    }
    board_.message(board_.message_text(Texte::terminee), Icone::exclamation, Boutons::ok);
    fin = FinSuggestion::grille_complete;
    return Pass::ended;
  }
  if (contradictory_grid(masks)) {
    fin = FinSuggestion::contradiction;
    return Pass::ended;
  }
  if (mode_suggestion) draw_candidates(masks);
  if (naked_single(masks) || hidden_single(masks)) {
    fin = FinSuggestion::refusee;  // unless accepted: then the next run tells how it ends
    return Pass::ended;
  }
  if (run_chain() || (avance_ && run_advanced())) return Pass::again;

  trace_possibles();
  board_.focus_playing_grid();
  board_.Lire_Grille_Initiale(0, 0);
  board_.message(board_.message_text(Texte::plus_de_suggestion), Icone::exclamation, Boutons::ok);
  board_.focus_playing_grid();
  fin = FinSuggestion::aucune_suggestion;
  return Pass::ended;
}

bool PasAPas::run_chain() {
  for (const Technique& t : chaine) {
    if (observer_ == nullptr) {
      if ((this->*t.appel)() && !t.resultat_ignore) return true;
      continue;
    }
    const Possibles before = possibles;
    observer_->technique_starting();
    if ((this->*t.appel)() && !t.resultat_ignore) {
      observer_->technique_applied(t.nom, before, possibles);
      return true;
    }
  }
  return false;
}

bool PasAPas::grille_complete() { return complete_grid(candidate_masks()); }

bool PasAPas::complete_grid(const CandidateMasks& masks) {
  if (!(CellSet::all() - masks.filled()).empty()) return false;
  draw_candidates(masks);
  return true;
}

bool PasAPas::contradiction() { return contradictory_grid(candidate_masks()); }

// The first empty cell in reading order without a count.
bool PasAPas::contradictory_grid(const CandidateMasks& masks) {
  const int n = (CellSet::all() - masks.filled() - masks.counted()).next(0);
  if (n == 0) return false;
  colore_cellule(ligne_de(n), colonne_de(n), code_magenta);
  draw_candidates(masks);
  return true;
}
