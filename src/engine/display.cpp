// Drawing the candidate grid from the store, and painting the cells a technique used: the run's
// display, which the game shows when the run ends.
#include "engine/hint_engine.h"

// The filled cells are painted grey once the store is drawn.
void HintEngine::trace_candidates() { draw_candidates(candidate_masks()); }

void HintEngine::draw_candidates(const CandidateMasks& masks) {
  if (hint_mode) clear_highlights(masks);
  // The kept refresh the display already holds needs no copy.
  const bool basic = store_is_basic_refresh();
  if (!basic || !display_is_basic_) run_.display.store = candidate_store;
  display_is_basic_ = basic;
  run_.display.drawn = true;
  run_.display.codes.fill(masks.filled(), code_light_grey);
}

// Code 4 also paints the cell on the playing grid, and makes it current.
void HintEngine::colour_cell(int l, int c, int code) {
  switch (code) {
    case code_clear:
    case code_magenta:
    case code_light_grey:
    case code_yellow:
      paint_cell(cell_number(l, c), code);
      return;
    case code_light_green:
      paint_cell(cell_number(l, c), code);
      run_.display.pattern_cells = run_.display.pattern_cells.with(cell_number(l, c));
      run_.display.current = cell_number(l, c);
      return;
    default:
      return;
  }
}

void HintEngine::paint_cell(int n, int code) {
  run_.display.codes.fill(CellSet::of(n), code);
  if (recorder_.on()) recorder_.paint(n, code);
}

// Filled cells keep their grey, and an empty cell without candidates its highlight.
void HintEngine::clear_colours() { clear_highlights(candidate_masks()); }

void HintEngine::clear_highlights(const CandidateMasks& masks) {
  if (!recorder_.on()) {
    run_.display.codes.fill(masks.counted(), code_clear);
    return;
  }
  masks.counted().for_each([&](int n) { paint_cell(n, code_clear); });
}
