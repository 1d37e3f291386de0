// Drawing the candidate grid from the store, and painting the cells a technique used.
#include "engine/pas_a_pas.h"

// The board keeps the store as drawn; the filled cells are painted grey afterwards.
void PasAPas::trace_possibles() { draw_candidates(candidate_masks()); }

void PasAPas::draw_candidates(const CandidateMasks& masks) {
  if (mode_suggestion) clear_highlights(masks);
  board_.show_store(possibles);
  board_.set_highlights(masks.filled(), code_gris_clair);
}

void PasAPas::colore_cellule(int l, int c, int code) {
  switch (code) {
    case code_efface:
    case code_magenta:
    case code_gris_clair:
    case code_jaune:
      board_.set_highlight(l - 1, c - 1, code);
      return;
    case code_vert_clair:
      board_.set_highlight(l - 1, c - 1, code);
      board_.paint_pattern_cell(l - 1, c - 1);
      return;
    default:
      return;
  }
}

// Filled cells keep their grey, and an empty cell without candidates its highlight.
void PasAPas::efface_couleurs() { clear_highlights(candidate_masks()); }

void PasAPas::clear_highlights(const CandidateMasks& masks) {
  board_.set_highlights(masks.counted(), code_efface);
}
