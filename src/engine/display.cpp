// Drawing the candidate grid from the store, and painting the cells a technique used.
#include "engine/pas_a_pas.h"

// The board keeps the store as drawn; the filled cells are painted grey afterwards.
void PasAPas::trace_possibles() {
  if (mode_suggestion) efface_couleurs();
  board_.show_store(possibles);
  board_.set_highlights(candidate_masks().filled(), code_gris_clair);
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
void PasAPas::efface_couleurs() { board_.set_highlights(candidate_masks().counted(), code_efface); }
