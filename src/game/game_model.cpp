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
  journal.clear();
}

GameModel::Etat GameModel::etat() const {
  return {cells_, chaine_solution, fichier, en_tetes, couleur_indices_, courante_, fin_};
}

void GameModel::restore(const Etat& e) {
  cells_ = e.cells;
  chaine_solution = e.chaine_solution;
  fichier = e.fichier;
  en_tetes = e.en_tetes;
  couleur_indices_ = e.couleur_indices;
  select(e.courante, e.fin);
}

void GameModel::colore_selon_regle() {
  const Cells grid = digits();
  const bool compare = verif_continue && chaine_solution.size() == grid.size() && sans_conflit(grid);
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    CaseJeu& x = cells_[k];
    if (x.chiffre == 0) continue;
    const bool wrong = se_repete(grid, int(k)) ||
                       (compare && !x.indice && chaine_solution[k] != char('0' + x.chiffre));
    x.encre = wrong ? Encre::rouge : x.indice ? Encre::noir : Encre::vert;
  }
}

unsigned GameModel::marques_en_conflit(int row, int col) const {
  const Cells grid = digits();
  unsigned clash = 0;
  for (unsigned marks = cell(row, col).marques; marks != 0; marks &= marks - 1) {
    const int d = __builtin_ctz(marks);
    Cells probe = grid;
    probe[index(row, col)] = d;
    if (se_repete(probe, int(index(row, col)))) clash |= 1u << d;
  }
  return clash;
}

void GameModel::efface_marques_voisines(int row, int col) {
  const int digit = cell(row, col).chiffre;
  if (!nettoyage_auto || digit == 0) return;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const bool sees = r == row || c == col || (r / 3 == row / 3 && c / 3 == col / 3);
      if (sees && cell(r, c).chiffre == 0) cell(r, c).marques &= std::uint16_t(~(1u << digit));
    }
  }
}

Cells GameModel::digits() const {
  Cells d{};
  for (std::size_t k = 0; k < cells_.size(); ++k) d[k] = cells_[k].chiffre;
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
  efface_marques_voisines(row, col);
  if (host_) host_->suggestion_placee();
}

void GameModel::clear_candidate_grid() {
  candidates_drawn_ = false;
  highlights_.fill(code_efface);
  removed_marks_.fill(0);
}

void GameModel::show_store(const Possibles& store) {
  drawn_ = store;
  candidates_drawn_ = true;
  removed_marks_.fill(0);
}

void GameModel::set_highlight(int row, int col, int code) { paint(index(row, col), code); }

void GameModel::paint(std::size_t cell, int code) {
  highlights_[cell] = std::uint8_t(code);
  if (recording_) record_paint(cell, code);
}

// Grey marks a filled cell, not a role in a pattern.
void GameModel::record_paint(std::size_t cell, int code) {
  if (code == code_gris_clair) return;
  if (code != code_efface) {
    painted_[cell] = std::uint8_t(code);
    clearing_ = false;
    return;
  }
  if (painted_[cell] == code_efface) return;
  if (!clearing_) before_clearing_ = painted_;
  clearing_ = true;
  painted_[cell] = code_efface;
}

void GameModel::technique_starting() {
  recording_ = true;
  clearing_ = false;
  painted_.fill(code_efface);
  before_clearing_.fill(code_efface);
}

std::vector<PaintedCell> GameModel::recorded_pattern() const {
  const std::array<std::uint8_t, 81>& codes = clearing_ ? before_clearing_ : painted_;
  std::vector<PaintedCell> cells;
  for (std::size_t k = 0; k < codes.size(); ++k) {
    if (codes[k] != code_efface) cells.push_back({int(k / 9) + 1, int(k % 9) + 1, codes[k]});
  }
  return cells;
}

void GameModel::technique_applied(std::string_view nom, const Possibles& avant,
                                  const Possibles& apres) {
  recording_ = false;
  journal.add_technique(nom, recorded_pattern(), avant, apres);
}

void GameModel::advanced_applied(const PasAvance& pas, const Possibles& avant,
                                 const Possibles& apres) {
  recording_ = false;
  journal.add_advanced(pas, recorded_pattern(), avant, apres);
}

void GameModel::show_step(const JournalStep& step) {
  show_store(step.before);
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) {
      const bool filled = step.before(row + 1, col + 1, plan_chiffre) != 0;
      highlights_[index(row, col)] = filled ? code_gris_clair : code_efface;
    }
  }
  for (const PaintedCell& p : step_highlights(step)) {
    highlights_[index(p.l - 1, p.c - 1)] = std::uint8_t(p.code);
  }
  for (const Removal& r : step.removed) removed_marks_[index(r.l - 1, r.c - 1)] |= 1u << r.k;
}

void GameModel::set_highlights(const CellSet& cells, int code) {
  cells.for_each([&](int n) { paint(std::size_t(n - 1), code); });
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
