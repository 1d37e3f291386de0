#include "game/game_model.h"

#include <algorithm>
#include <cassert>

#include "game/rating_text.h"
#include "solver/solver.h"

namespace {

std::shared_ptr<const std::vector<std::string>> no_headers() {
  return std::make_shared<const std::vector<std::string>>();
}

std::string solution_text(const Cells& solution) {
  std::string text;
  for (int v : solution) text += char('0' + v);
  return text;
}

// A digit's colour follows from the rules and the options; the rest of a cell is the game's own.
bool same_but_colour(CaseJeu a, const CaseJeu& b) {
  a.encre = b.encre;
  return a == b;
}

}  // namespace

GameModel::GameModel() {
  champs_.couleur_indices = couleur_de_niveau[1];
  champs_.en_tetes = no_headers();
  langage(Langue::en);
  moteur_.keep_findings = true;
  clock_.restart(now());
}

void GameModel::langage(Langue langue) {
  langue_ = langue;
  messages_.langage(langue);
  touch(change_langue | change_journal);
  if (depth_ == 0) publish();
}

void GameModel::set_protege_grille(bool on) {
  if (on != protege_grille_) touch(change_partie);
  protege_grille_ = on;
  if (depth_ == 0) publish();
}

void GameModel::set_verif_continue(bool on) {
  if (on != verif_continue_) touch(change_partie);
  verif_continue_ = on;
  colore_selon_regle();
  touch(change_cases);
  if (depth_ == 0) publish();
}

void GameModel::set_montre_possibles(bool on) {
  if (on != montre_possibles_) touch(change_partie);
  montre_possibles_ = on;
  actualise_possibles();
  if (depth_ == 0) publish();
}

void GameModel::choisit_niveau(int level) {
  if (level < 0 || level > 4) return;
  num_niveau_ = level;
  couleur_niveau_ = couleur_de_niveau[level];
}

void GameModel::actualise_possibles() {
  moteur_.init_possibles(digits());
  moteur_.maj_possibles();
  moteur_.trace_possibles();
  show_display(moteur_.display());
}

// The clues take the colour given, every text is black, the marks go; a cell painted by a hint
// keeps its font size.
void GameModel::CreateGrille(const std::array<int, 81>& clues, Rgb colour) {
  champs_.couleur_indices = colour;
  champs_.composing = false;
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    CaseJeu& x = cells_[k];
    x.chiffre = clues[k];
    x.origine = clues[k] != 0 ? Origine::indice : Origine::aucune;
    x.encre = Encre::noir;
    x.marques = 0;
  }
  selection_ = {{8, 8}, {8, 8}};
}

void GameModel::number_game(int level) {
  champs_.puzzle_level = level;
  champs_.game_number = ++games_laid_;
}

void GameModel::lay(std::string_view puzzle, Rgb clue_colour) {
  std::array<int, 81> clues{};
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    const char ch = k < puzzle.size() ? puzzle[k] : '.';
    clues[k] = ch >= '1' && ch <= '9' ? ch - '0' : 0;
    cells_[k].corps = Corps::grille;
  }
  const Selection kept = selection_;
  CreateGrille(clues, clue_colour);
  selection_ = kept;
  clear_candidate_grid();
  journal_.clear();
  nudge_.reset();
  touch(change_cases | change_journal);
}

void GameModel::tape(int digit) {
  if (digit < 1 || digit > 9) return;  // the keys and the pad give 1..9; nothing else is a move
  begin_move();
  const Cellule here = courante();
  const Cellule end = fin_selection();
  if (writable(here) && writable(end)) {
    CaseJeu& first = at(here);
    if (first.indice()) first.origine = first.chiffre != 0 ? Origine::joueur : Origine::aucune;
    CaseJeu& typed = at(end);
    typed.chiffre = digit;
    typed.origine = Origine::joueur;
    efface_marques_voisines(end);
    colore_selon_regle();
  }
  maj_indices();
  end_move(libelle_chiffre(digit, end));
}

void GameModel::efface_selection(bool marks_too) {
  begin_move();
  const Cellule from = courante();
  const Cellule to = fin_selection();
  for (int r = from.row; r <= to.row; ++r) {
    for (int c = from.col; c <= to.col; ++c) {
      CaseJeu& x = at({r, c});
      if (protege_grille_ && x.indice()) continue;
      x.chiffre = 0;
      if (marks_too) x.marques = 0;
      if (!x.indice()) x.origine = Origine::aucune;
    }
  }
  colore_selon_regle();
  select(from, from);
  maj_indices();
  end_move(libelle_effacement(from, to));
}

// Without protection the grid keeps no puzzle: no clue, no solution, nothing to hint on.
void GameModel::efface_grille() {
  begin_move();
  const bool protege = protege_grille_;
  champs_.suggestion_possible = protege;
  for (CaseJeu& x : cells_) {
    x.marques = 0;
    if (protege && x.indice()) continue;
    x.chiffre = 0;
    x.origine = Origine::aucune;
  }
  selection_ = {{8, 8}, {8, 8}};
  if (!protege) {
    champs_.chaine_solution.clear();
    champs_.note.reset();
    champs_.technique_pratiquee.clear();
    champs_.puzzle_level = -1;
  }
  colore_selon_regle();
  journal_.clear();
  touch(change_journal);
  maj_indices();
  end_move(libelle_effacer_grille);
}

void GameModel::nouvelle_grille(std::string_view puzzle, std::string_view solution) {
  begin_move();
  champs_.suggestion_possible = true;
  couleur_niveau_ = couleur_de_niveau[num_niveau_];
  champs_.fichier.clear();
  champs_.en_tetes = no_headers();
  champs_.chaine_solution.assign(solution);
  champs_.technique_pratiquee.clear();
  journal_.clear();
  touch(change_journal);
  std::array<int, 81> clues{};
  for (std::size_t k = 0; k < clues.size() && k < puzzle.size(); ++k) {
    clues[k] = puzzle[k] >= '1' && puzzle[k] <= '9' ? puzzle[k] - '0' : 0;
  }
  CreateGrille(clues, couleur_niveau_);
  rate_clues();
  number_game(num_niveau_);
  start_clock({});
  end_move(libelle_nouvelle_grille);
}

void GameModel::entrainement(std::string_view technique, std::string_view puzzle,
                             std::string_view solution) {
  begin_move();
  nouvelle_grille(puzzle, solution);
  champs_.technique_pratiquee.assign(technique);
  champs_.puzzle_level = -1;  // a practice puzzle joins no level's record
  touch(change_journal);
  end_move(libelle_entrainement(technique));
}

std::string GameModel::note_text() const {
  if (champs_.composing) return composed_text(composed_solutions(), messages_);
  if (!champs_.note) return {};
  const std::string count = solution_count_text(champs_.clue_solutions, messages_);
  return count.empty() ? rating_text(*champs_.note, langue_) : count;
}

void GameModel::rate_clues() {
  if (!rater_) rater_ = std::make_unique<Rater>();
  std::array<std::uint8_t, 81> clues{};
  Cells grid{};
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    grid[k] = cells_[k].indice() ? cells_[k].chiffre : 0;
    clues[k] = std::uint8_t(grid[k]);
  }
  champs_.note = std::make_shared<const Rating>(rater_->rate(clues));
  champs_.clue_solutions = count_solutions(grid).count;
}

void GameModel::compose() {
  begin_move();
  for (CaseJeu& x : cells_) x = CaseJeu{};
  champs_.fichier.clear();
  champs_.en_tetes = no_headers();
  champs_.chaine_solution.clear();
  champs_.note.reset();
  champs_.clue_solutions = 1;
  champs_.technique_pratiquee.clear();
  champs_.suggestion_possible = false;
  champs_.composing = true;
  number_game(-1);
  selection_ = {{0, 0}, {0, 0}};
  journal_.clear();
  touch(change_journal);
  maj_indices();
  end_move(libelle_composition);
}

int GameModel::composed_solutions() const { return count_solutions(digits()).count; }

void GameModel::compose_digits(const Cells& digits, const Libelle& label) {
  begin_move();
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    cells_[k] = CaseJeu{};
    cells_[k].chiffre = digits[k];
    if (digits[k] != 0) cells_[k].origine = Origine::joueur;
  }
  colore_selon_regle();
  maj_indices();
  end_move(label);
}

// Laid as a grid read is, its solution known at once.
bool GameModel::play_composed() {
  if (!champs_.composing) return false;
  const SolutionCount count = count_solutions(digits());
  if (count.count != 1) return false;
  std::array<CaseJeu, 81> clues{};
  for (std::size_t k = 0; k < clues.size(); ++k) {
    if (cells_[k].chiffre != 0) clues[k] = {cells_[k].chiffre, Origine::indice};
  }
  begin_move();
  pose_grille(clues, {}, {});
  apprend_solution(count.first);
  end_move(libelle_grille_composee);
  return true;
}

// The solution is forgotten until learnt: an unsolvable grid keeps none of the grid before it.
void GameModel::pose_grille(const std::array<CaseJeu, 81>& cells, std::string caption,
                            std::vector<std::string> en_tetes) {
  begin_move();
  champs_.fichier = std::move(caption);
  champs_.en_tetes = std::make_shared<const std::vector<std::string>>(std::move(en_tetes));
  champs_.suggestion_possible = true;
  champs_.chaine_solution.clear();
  champs_.technique_pratiquee.clear();
  std::array<int, 81> clues{};
  for (std::size_t k = 0; k < clues.size(); ++k)
    clues[k] = cells[k].indice() ? cells[k].chiffre : 0;
  couleur_niveau_ = couleur_grille_lue;
  CreateGrille(clues, couleur_niveau_);
  rate_clues();
  colore_selon_regle();  // clues that repeat show it at once
  journal_.clear();
  touch(change_journal);
  number_game(-1);
  start_clock({});
  end_move();
}

void GameModel::place_cases(const std::array<CaseJeu, 81>& cells, bool looks) {
  begin_move();
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const CaseJeu& from = cells[k];
    CaseJeu& x = cells_[k];
    x.chiffre = from.chiffre;
    x.origine = from.origine;
    x.marques = from.marques;
    if (looks) x.corps = from.corps;
  }
  colore_selon_regle();
  end_move();
}

void GameModel::apprend_solution(const Cells& solution) {
  begin_move();
  champs_.chaine_solution = solution_text(solution);
  end_move();
}

// The solver's digits are green; the clues and the player's digits keep theirs.
void GameModel::Afficher_resGrille(const Cells& asked, const Cells& solution) {
  begin_move();
  champs_.chaine_solution = solution_text(solution);
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    CaseJeu& x = cells_[k];
    if (asked[k] == 0) {
      x.encre = Encre::vert;
      if (solution[k] != 0) x.origine = Origine::solveur;
    }
    if (solution[k] != 0) x.chiffre = solution[k];
  }
  colore_selon_regle();
  selection_ = {{8, 8}, {8, 8}};
  maj_indices();
  end_move(libelle_resolution);
}

void GameModel::bascule_marque(int digit) {
  const Cellule end = fin_selection();
  CaseJeu& x = at(end);
  if (x.chiffre != 0) return;
  begin_move();
  x.marques ^= std::uint16_t(1u << digit);
  end_move(libelle_marque(digit, end));
}

// The rectangle between the two cells, whichever way it was selected.
void GameModel::efface_marques(Cellule from, Cellule to) {
  begin_move();
  for (int r = std::min(from.row, to.row); r <= std::max(from.row, to.row); ++r) {
    for (int c = std::min(from.col, to.col); c <= std::max(from.col, to.col); ++c) {
      at({r, c}).marques = 0;
    }
  }
  end_move(libelle_marques_effacees);
}

void GameModel::remplit_marques() {
  begin_move();
  actualise_possibles();
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    CaseJeu& x = cells_[k];
    const int l = int(k / 9) + 1, c = int(k % 9) + 1;
    if (x.chiffre == 0) x.marques = std::uint16_t(moteur_.possibles.flags(l, c));
  }
  end_move(libelle_marques_remplies);
}

void GameModel::accepte_suggestion(Cellule cell, int digit) {
  begin_move();
  place_suggestion(cell.row, cell.col, digit);
  colore_selon_regle();
  maj_indices();
  focus_playing_grid();
  end_move(libelle_suggestion(digit, cell));
}

void GameModel::reprend(const std::array<CaseJeu, 81>& cells, std::vector<std::string> en_tetes,
                        Rgb clue_colour, std::string solution, GameClock::Seconds taken,
                        int level) {
  begin_move();
  start_clock(taken);
  number_game(level);
  champs_.fichier.clear();
  champs_.en_tetes = std::make_shared<const std::vector<std::string>>(std::move(en_tetes));
  champs_.suggestion_possible = true;
  champs_.chaine_solution = std::move(solution);
  champs_.couleur_indices = clue_colour;
  champs_.technique_pratiquee.clear();
  champs_.composing = false;
  cells_ = cells;
  rate_clues();
  nudge_.reset();
  colore_selon_regle();
  selection_ = {{0, 0}, {0, 0}};
  journal_.clear();
  touch(change_journal);
  end_move();
  forget_history();
}

void GameModel::forget_history() { historique_ = Historique(); }

void GameModel::begin_move() {
  if (depth_++ > 0) return;
  cells_before_ = cells_;
  champs_before_ = champs_;
  selection_before_ = selection_;
  elapsed_before_ = elapsed();
  clock_started_ = false;
}

void GameModel::set_time_source(std::function<GameClock::Time()> now) {
  now_ = std::move(now);
  clock_.restart(now_());
}

void GameModel::set_clock_stop(GameClock::Stop why, bool on) {
  const bool was_running = clock_.running();
  clock_.set_stop(why, on, now());
  if (clock_.running() != was_running) touch(change_partie);
  if (depth_ == 0) publish();
}

void GameModel::start_clock(GameClock::Seconds taken) {
  clock_.restart(now(), taken);
  clock_started_ = true;
}

EtapeHistorique GameModel::step_since_begin() const {
  EtapeHistorique step;
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    if (cells_[k] != cells_before_[k])
      step.cases.push_back({std::uint8_t(k), cells_before_[k], cells_[k]});
  }
  step.cases.shrink_to_fit();
  if (champs_ != champs_before_) {
    step.champs_avant = std::make_unique<const ChampsPartie>(champs_before_);
    step.champs_apres = std::make_unique<const ChampsPartie>(champs_);
  }
  step.selection_avant = selection_before_;
  step.selection_apres = selection_;
  if (clock_started_) step.temps = EtapeHistorique::Temps{elapsed_before_, elapsed()};
  return step;
}

void GameModel::end_move(const Libelle& label) {
  if (depth_ > 1) {
    --depth_;
    return;
  }
  EtapeHistorique step = step_since_begin();
  if (!step.cases.empty() || step.champs_avant) {
    step.libelle = label;
    historique_.ajoute(std::move(step));
    reset_nudge();
    touch(change_historique);
  }
  end_move();
}

void GameModel::end_move() {
  if (--depth_ > 0) return;
  bool digits_changed = false;
  bool kept_changed = clock_started_;
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    digits_changed = digits_changed || cells_[k].chiffre != cells_before_[k].chiffre;
    kept_changed = kept_changed || !same_but_colour(cells_[k], cells_before_[k]);
  }
  if (digits_changed) actualise_possibles();
  if (cells_ != cells_before_) touch(change_cases);
  if (champs_ != champs_before_) touch(change_champs | change_partie);
  if (kept_changed) touch(change_partie);
  if (selection_.courante != selection_before_.courante || selection_.fin != selection_before_.fin)
    touch(change_selection);
  publish();
}

void GameModel::montre_progres() {
  touch(change_cases | change_selection | change_champs);
  publish();
}

void GameModel::annule() {
  if (depth_ > 0) return;
  if (EtapeHistorique* step = historique_.annule()) apply(*step, false);
}

void GameModel::retablit() {
  if (depth_ > 0) return;
  if (EtapeHistorique* step = historique_.retablit()) apply(*step, true);
}

// The game left keeps the time it has now, for when the step is taken back or played again; a
// game brought back full and right is finished, its clock stopped.
void GameModel::give_back_clock(EtapeHistorique::Temps& temps, bool forward) {
  (forward ? temps.avant : temps.apres) = elapsed();
  clock_.restart(now(), forward ? temps.apres : temps.avant);
  if (completed()) {
    clock_.set_stop(GameClock::finished, true, now());
  }
}

void GameModel::apply(EtapeHistorique& step, bool forward) {
  bool digits_changed = false;
  for (const EtapeHistorique::CaseChangee& x : step.cases) {
    const CaseJeu& to = forward ? x.apres : x.avant;
    digits_changed = digits_changed || cells_[x.cell].chiffre != to.chiffre;
    cells_[x.cell] = to;
  }
  if (step.champs_avant) champs_ = forward ? *step.champs_apres : *step.champs_avant;
  selection_ = forward ? step.selection_apres : step.selection_avant;
  if (step.temps) give_back_clock(*step.temps, forward);
  nudge_.reset();
  if (digits_changed) actualise_possibles();
  touch(change_cases | change_selection | change_champs | change_partie);
  publish();
}

// A step told is cleared from the candidate grid as the next one begins.
NudgeLevel GameModel::petit_indice(std::optional<NudgePlan> plan) {
  const NudgeLevel before = nudge_.level();
  const NudgeLevel level = nudge_.advance(grid(), std::move(plan));
  touch(change_cases);
  if (before == NudgeLevel::removals) actualise_possibles();
  if (level == NudgeLevel::removals) show_step(*nudge_.step());
  if (level == NudgeLevel::single) {
    const Singleton& s = *nudge_.single();
    begin_move();
    paint_pattern_cell(s.l - 1, s.c - 1);
    end_move();
  }
  if (depth_ == 0) publish();
  return level;
}

void GameModel::log_nudge(bool accepted) {
  const NudgePlan& plan = nudge_.plan();
  if (!plan.single) return;
  for (const JournalStep& step : plan.steps) journal_.add(step);
  note_single(*plan.single, accepted);
  if (depth_ == 0) publish();
}

void GameModel::reset_nudge() {
  if (nudge_.level() == NudgeLevel::none) return;
  nudge_.reset();
  touch(change_cases);
  if (depth_ == 0) publish();
}

void GameModel::touch(unsigned changes) { pending_ |= changes; }

void GameModel::publish() {
  const unsigned changes = pending_;
  pending_ = 0;
  if (changes == 0) return;
  for (GameObserver* observer : observers_) observer->game_changed(changes);
}

bool GameModel::montre_valeurs_fausses() {
  const std::string& solution = champs_.chaine_solution;
  if (solution.empty()) return false;
  bool all_right = true;
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    CaseJeu& x = cells_[k];
    const bool right =
        k < solution.size() && x.chiffre != 0 && solution[k] == char('0' + x.chiffre);
    x.encre = !right ? Encre::rouge : x.indice() ? Encre::noir : Encre::vert;
    if (x.chiffre != 0 && !right) all_right = false;
  }
  touch(change_cases);
  if (depth_ == 0) publish();
  return all_right;
}

void GameModel::signale(const std::vector<Cellule>& wrong) {
  for (Cellule x : wrong) at(x).encre = Encre::rouge;
  if (!wrong.empty()) select(wrong.front(), wrong.front());
  touch(change_cases | change_selection);
  if (depth_ == 0) publish();
}

void GameModel::colore_selon_regle() {
  const Cells grid = digits();
  const std::string& solution = champs_.chaine_solution;
  const bool compare = verif_continue_ && solution.size() == grid.size() && sans_conflit(grid);
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    CaseJeu& x = cells_[k];
    if (x.chiffre == 0) continue;
    const bool wrong =
        se_repete(grid, int(k)) || (compare && !x.indice() && solution[k] != char('0' + x.chiffre));
    x.encre = wrong ? Encre::rouge : x.indice() ? Encre::noir : Encre::vert;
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

// A placed digit takes its mark from the empty cells that see it, when the player wants it.
void GameModel::efface_marques_voisines(Cellule x) {
  const int digit = at(x).chiffre;
  if (!nettoyage_auto_ || digit == 0) return;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const bool sees = r == x.row || c == x.col || (r / 3 == x.row / 3 && c / 3 == x.col / 3);
      if (sees && cell(r, c).chiffre == 0) at({r, c}).marques &= std::uint16_t(~(1u << digit));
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

bool GameModel::placed_by(Origine who) const {
  return std::any_of(cells_.begin(), cells_.end(),
                     [who](const CaseJeu& x) { return x.origine == who; });
}

std::optional<FinishedGame> GameModel::record_finish() {
  if (!completed() || champs_.puzzle_level < 0 || placed_by(Origine::solveur)) return std::nullopt;
  if (!recorded_games_.insert(champs_.game_number).second) return std::nullopt;
  return FinishedGame{champs_.puzzle_level, elapsed().count(), placed_by(Origine::suggestion)};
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
  CaseJeu& x = at({row, col});
  x.chiffre = digit;
  x.origine = Origine::suggestion;
  efface_marques_voisines({row, col});
  touch(change_cases);
}

void GameModel::clear_candidate_grid() {
  candidates_drawn_ = false;
  chain_links_.clear();
  codes_.clear();
  touch(change_candidats);
  removed_marks_.fill(0);
}

void GameModel::show_display(const RunDisplay& display) {
  candidates_drawn_ = display.drawn;
  if (display.drawn) drawn_ = display.store;
  codes_ = display.codes;
  removed_marks_.fill(0);
  chain_links_.clear();
  touch(change_candidats);
}

int GameModel::highlight(int row, int col) const { return codes_.code(int(index(row, col)) + 1); }

void GameModel::show_run(const HintRun& run) {
  show_display(run.display);
  for (const Finding& f : run.findings) {
    journal_.add_finding(f);
    touch(change_journal);
  }
  run.display.pattern_cells.for_each(
      [&](int n) { paint_pattern_cell(ligne_de(n) - 1, colonne_de(n) - 1); });
  if (run.display.current != 0) {
    const Cellule x{ligne_de(run.display.current) - 1, colonne_de(run.display.current) - 1};
    select(x, x);
  }
}

Reponse GameModel::tell_end(const HintRun& run) {
  switch (run.end) {
    case HintEnd::completed:
      return message(messages_[Texte::terminee], Icone::aucune, Boutons::ok);  // no warning
    case HintEnd::repeated_digit:
      return message(messages_[Texte::impossible], Icone::exclamation, Boutons::ok);
    case HintEnd::dead_cell:
    case HintEnd::stopped:
      return Reponse::ok;
    case HintEnd::no_suggestion: {
      focus_playing_grid();
      colore_selon_regle();
      touch(change_cases);
      const Reponse answer =
          message(messages_[Texte::plus_de_suggestion], Icone::exclamation, Boutons::ok);
      focus_playing_grid();
      return answer;
    }
    case HintEnd::single:
      break;
  }
  if (depth_ > 0) montre_progres();
  publish();
  const std::string text = single_text(run.single, messages_);
  const Reponse answer = host_ ? host_->offer_single(run.single, text) : Reponse::oui;
  note_single(run.single, answer == Reponse::oui);
  return answer;
}

Reponse GameModel::play_run(const HintRun& run) {
  show_run(run);
  return tell_end(run);
}

// A single taken is written as the engine's next run reads it: the run starts from it.  The
// single that fills the grid says so; the run after it only shows the full grid.
HintEnd GameModel::play_hints(Tier tier) {
  for (const HintRun* run = &moteur_.next_hint(digits(), tier);;
       run = &moteur_.next_hint_after_single(tier)) {
    if (play_run(*run) != Reponse::oui || run->end != HintEnd::single) return run->end;
    const Singleton& s = run->single;
    place_suggestion(s.l - 1, s.c - 1, s.k);
    maj_indices();
    focus_playing_grid();
    if (completed()) {
      run = &moteur_.next_hint_after_single(tier);
      show_run(*run);
      return run->end;
    }
  }
}

bool GameModel::completed() const { return filled_count() == 81 && sans_conflit(digits()); }

// The game's own look: the cell made current, its text green and 20 points; a clue stays a clue,
// drawn white while it is so painted.
void GameModel::paint_pattern_cell(int row, int col) {
  select({row, col}, {row, col});
  CaseJeu& x = at({row, col});
  x.encre = Encre::vert;
  x.corps = Corps::suggestion;
  touch(change_cases | change_selection);
}

void GameModel::focus_playing_grid() {
  if (host_) host_->focus_playing_grid();
}

// A full grid is told whether it keeps the rule, and one that keeps it stops the clock; the first
// empty cell ends the look.
void GameModel::maj_indices() {
  touch(change_cases);
  if (std::any_of(cells_.begin(), cells_.end(), [](const CaseJeu& x) { return x.chiffre == 0; }))
    return;
  const bool valide = sans_conflit(digits());
  if (valide) clock_.set_stop(GameClock::finished, true, now());
  const std::string after = valide && host_ ? host_->grille_terminee() : std::string();
  message(messages_[valide ? Texte::terminee : Texte::impossible] + after,
          valide ? Icone::aucune : Icone::exclamation, Boutons::ok);  // success is no warning
}

// The views show the game as it stands under the message box.
Reponse GameModel::message(std::string_view text, Icone icon, Boutons buttons) {
  if (depth_ > 0) montre_progres();
  publish();
  if (host_) return host_->message(text, icon, buttons);
  return buttons == Boutons::oui_non ? Reponse::oui : Reponse::ok;
}

void GameModel::note_single(const Singleton& single, bool accepted) {
  journal_.add_single(single.kind, single.l, single.c, single.k, accepted);
  touch(change_journal);
}

void GameModel::show_step(const JournalStep& step) {
  drawn_ = step.before;
  candidates_drawn_ = true;
  touch(change_candidats);
  removed_marks_.fill(0);
  chain_links_ = step.advanced ? step.avance.links : std::vector<ChainLink>{};
  CellSet filled;
  for (int n = 1; n <= 81; ++n) {
    if (step.before(ligne_de(n), colonne_de(n), plan_chiffre) != 0) filled = filled.with(n);
  }
  codes_.clear();
  codes_.fill(filled, code_gris_clair);
  for (const PaintedCell& p : step_highlights(step)) {
    codes_.fill(CellSet::of(numero_de(p.l, p.c)), p.code);
  }
  for (const Removal& r : step.removed) removed_marks_[index(r.l - 1, r.c - 1)] |= 1u << r.k;
  if (depth_ == 0) publish();
}
