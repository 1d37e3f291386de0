#include "engine/memory_board.h"

MemoryBoard::MemoryBoard() { messages.langage("En"); }

void MemoryBoard::load(std::string_view puzzle) {
  msf_.fill(CellLook{});
  msr_.fill(CellLook{});
  for (std::size_t i = 0; i < msf_.size() && i < puzzle.size(); ++i) {
    const char ch = puzzle[i];
    if (ch >= '1' && ch <= '9') msf_[i].text = std::string(1, ch);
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
  return (grid == Grille::MSF ? msf_ : msr_)[std::size_t(row * 9 + col)];
}

const CellLook& MemoryBoard::cell(Grille grid, int row, int col) const {
  return (grid == Grille::MSF ? msf_ : msr_)[std::size_t(row * 9 + col)];
}

std::string MemoryBoard::cell_text(int row, int col) const { return cell(Grille::MSF, row, col).text; }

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

void MemoryBoard::set_candidates_visible(bool visible) {
  events.emplace_back(visible ? "show MSR" : "hide MSR");
}

void MemoryBoard::Lire_Grille_Initiale(int row, int col) {
  events.push_back("Lire_Grille_Initiale " + std::to_string(row) + " " + std::to_string(col));
}

Reponse MemoryBoard::message(std::string_view text, Icone icon, Boutons buttons) {
  shown_messages.push_back({std::string(text), icon, buttons});
  events.push_back("message " + std::string(text));
  if (answer) return answer(shown_messages.back());
  return buttons == Boutons::oui_non ? Reponse::oui : Reponse::ok;
}
