/*
 * Stands in for a display by keeping two grids of 81 cells in memory. Calls that change a cell's
 * look write straight into its fields, while most window calls only leave a line in the event log.
 * Messages are answered at once, by the script if one is set, so the caller never waits.
 */
#include "engine/memory_board.h"

MemoryBoard::MemoryBoard() { messages.langage("En"); }

// Both grids return to their default look and the logs are emptied, but the current cells, the
// script and keep_log stay as they were. A puzzle shorter than 81 symbols leaves the remaining
// cells blank.
void MemoryBoard::load(std::string_view puzzle) {
  msf_.fill(CellLook{});
  msr_.fill(CellLook{});
  for (std::size_t i = 0; i < msf_.size() && i < puzzle.size(); ++i) {
    if (puzzle[i] >= '1' && puzzle[i] <= '9') msf_[i].text.assign(puzzle.substr(i, 1));
  }
  shown_messages.clear();
  events.clear();
}

std::string MemoryBoard::grid() const {
  std::string g;
  for (const CellLook& x : msf_) {
    const int v = valeur_texte(x.text);
    g += v == 0 ? '.' : char('0' + v);
  }
  return g;
}

CellLook& MemoryBoard::cell(Grille grid, int row, int col) {
  // Rows and columns count from 0, so row 2, column 3 is index 21; the range is not checked.
  return (grid == Grille::MSF ? msf_ : msr_)[std::size_t(row * 9 + col)];
}

const CellLook& MemoryBoard::cell(Grille grid, int row, int col) const {
  return (grid == Grille::MSF ? msf_ : msr_)[std::size_t(row * 9 + col)];
}

std::string MemoryBoard::cell_text(int row, int col) const {
  return std::string(cell(Grille::MSF, row, col).text);
}

void MemoryBoard::set_text(Grille grid, int row, int col, std::string_view text) {
  cell(grid, row, col).text.assign(text);
}

void MemoryBoard::set_current(Grille grid, int row, int col) {
  (grid == Grille::MSF ? current_msf : current_msr) = {row, col};
}

void MemoryBoard::set_background(Grille grid, int row, int col, Rgb colour) {
  cell(grid, row, col).background = colour;
}

void MemoryBoard::reset_background(Grille grid, int row, int col) {
  cell(grid, row, col).background.reset();
}

void MemoryBoard::set_text_colour(Grille grid, int row, int col, Rgb colour) {
  cell(grid, row, col).text_colour = colour;
}

void MemoryBoard::set_font_size(Grille grid, int row, int col, int points) {
  cell(grid, row, col).font_size = points;
}

void MemoryBoard::set_candidates_visible(bool visible) { note(visible ? "show MSR" : "hide MSR"); }

void MemoryBoard::Lire_Grille_Initiale(int row, int col) {
  // Tested here as well as in note, so that no string is built when the log is off.
  if (keep_log) note("Lire_Grille_Initiale " + std::to_string(row) + " " + std::to_string(col));
}

Reponse MemoryBoard::message(std::string_view text, Icone icon, Boutons buttons) {
  ShownMessage* shown = &last_message_;
  if (keep_log) {
    shown_messages.push_back({std::string(text), icon, buttons});
    note("message " + std::string(text));
    // Taken after the push, which may move the vector's elements.
    shown = &shown_messages.back();
  } else {
    // One record is reused for each unlogged message, so what the script receives lasts only until
    // the next one.
    last_message_.text.assign(text);
    last_message_.icon = icon;
    last_message_.buttons = buttons;
  }
  if (answer) return answer(*shown);
  return buttons == Boutons::oui_non ? Reponse::oui : Reponse::ok;
}

void MemoryBoard::note(std::string_view event) {
  if (keep_log) events.emplace_back(event);
}
