#include "game/game_model.h"

GameModel::GameModel() { langage("En"); }

void GameModel::langage(std::string_view code) {
  langue_.assign(code);
  messages_.langage(code);
}

void GameModel::lay(std::string_view puzzle, Rgb clue_colour) {
  couleur_indices_ = clue_colour;
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    const char ch = k < puzzle.size() ? puzzle[k] : '.';
    const bool clue = ch >= '1' && ch <= '9';
    cells_[k] = clue ? CaseJeu{ch - '0', true, Origine::indice} : CaseJeu{};
  }
  clear_candidate_grid();
}

Cells GameModel::digits() const {
  Cells d{};
  for (std::size_t k = 0; k < cells_.size(); ++k) d[k] = cells_[k].chiffre;
  return d;
}

std::array<std::uint8_t, 81> GameModel::chiffres() const {
  std::array<std::uint8_t, 81> d{};
  for (std::size_t k = 0; k < cells_.size(); ++k) d[k] = std::uint8_t(cells_[k].chiffre);
  return d;
}

std::string GameModel::grid() const {
  std::string g;
  for (const CaseJeu& x : cells_) g += x.chiffre == 0 ? '.' : char('0' + x.chiffre);
  return g;
}

int GameModel::filled_count() const {
  int n = 0;
  for (const CaseJeu& x : cells_) n += x.chiffre != 0 ? 1 : 0;
  return n;
}

// Three lines of three pieces: " k " for a candidate, " . " otherwise, a carriage return before
// the pieces of 4 and 7; a filled cell shows its digit alone.
std::string GameModel::candidate_text(int row, int col) const {
  if (!candidates_drawn_) return {};
  const int digit = drawn_(row + 1, col + 1, plan_chiffre);
  if (digit != 0) return std::string(1, char('0' + digit));
  std::string text;
  for (int k = 1; k <= 9; ++k) {
    if (k == 4 || k == 7) text += '\r';
    text += ' ';
    text += drawn_(row + 1, col + 1, k) == 1 ? char('0' + k) : '.';
    text += ' ';
  }
  return text;
}

void GameModel::place_suggestion(int row, int col, int digit) {
  CaseJeu& x = cell(row, col);
  x.chiffre = digit;
  x.origine = Origine::suggestion;
}

void GameModel::clear_candidate_grid() {
  candidates_drawn_ = false;
  highlights_.fill(code_efface);
}

void GameModel::show_store(const Possibles& store) {
  drawn_ = store;
  candidates_drawn_ = true;
}

void GameModel::set_highlight(int row, int col, int code) {
  highlights_[index(row, col)] = std::uint8_t(code);
}

void GameModel::set_highlights(const CellSet& cells, int code) {
  cells.for_each([&](int n) { highlights_[std::size_t(n - 1)] = std::uint8_t(code); });
}

void GameModel::paint_pattern_cell(int row, int col) {
  select({row, col});
  CaseJeu& x = cell(row, col);
  x.indice = false;
  x.encre = Encre::vert;
  x.corps = Corps::suggestion;
}

void GameModel::focus_playing_grid() {
  if (host_) host_->focus_playing_grid();
}

void GameModel::maj_indices() {
  if (host_) host_->maj_indices();
}

void GameModel::Lire_Grille_Initiale(int row, int col) {
  if (host_) host_->Lire_Grille_Initiale(row, col);
}

Reponse GameModel::message(std::string_view text, Icone icon, Boutons buttons) {
  if (host_) return host_->message(text, icon, buttons);
  return buttons == Boutons::oui_non ? Reponse::oui : Reponse::ok;
}
