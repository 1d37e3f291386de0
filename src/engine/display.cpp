// Drawing the candidate grid from the store, and painting the cells a technique used: the run's
// display, which the game shows when the run ends.
#include "engine/pas_a_pas.h"

// The filled cells are painted grey once the store is drawn.
void PasAPas::trace_possibles() { draw_candidates(candidate_masks()); }

void PasAPas::draw_candidates(const CandidateMasks& masks) {
  if (mode_suggestion) clear_highlights(masks);
  run_.display.store = possibles;
  run_.display.drawn = true;
  run_.display.codes.fill(masks.filled(), code_gris_clair);
}

// Code 4 also paints the cell on the playing grid, and makes it current.
void PasAPas::colore_cellule(int l, int c, int code) {
  switch (code) {
    case code_efface:
    case code_magenta:
    case code_gris_clair:
    case code_jaune:
      paint_cell(numero_de(l, c), code);
      return;
    case code_vert_clair:
      paint_cell(numero_de(l, c), code);
      run_.display.pattern_cells = run_.display.pattern_cells.with(numero_de(l, c));
      run_.display.current = numero_de(l, c);
      return;
    default:
      return;
  }
}

void PasAPas::paint_cell(int n, int code) {
  run_.display.codes.fill(CellSet::of(n), code);
  if (recorder_.on()) recorder_.paint(n, code);
}

// Filled cells keep their grey, and an empty cell without candidates its highlight.
void PasAPas::efface_couleurs() { clear_highlights(candidate_masks()); }

void PasAPas::clear_highlights(const CandidateMasks& masks) {
  if (!recorder_.on()) {
    run_.display.codes.fill(masks.counted(), code_efface);
    return;
  }
  masks.counted().for_each([&](int n) { paint_cell(n, code_efface); });
}

