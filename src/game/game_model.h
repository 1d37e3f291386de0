// The game in progress, without Qt: every cell of the playing grid with its digit, whether it is
// a clue, who placed it and how it is drawn; the candidate grid as the engine last drew it; the
// known solution, the options, the level, the language, the file in the caption and the current
// cell and selection.  Every change the player makes is one of its moves, kept in its history;
// it is the engine's board, and tells its observers once per move what changed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules.h"
#include "game/look.h"
#include "engine/pas_a_pas.h"
#include "engine/rater.h"
#include "game/case_jeu.h"
#include "game/clock.h"
#include "game/history.h"
#include "game/journal.h"
#include "game/messages.h"
#include "game/nudge.h"
#include "game/records.h"

// What a move, or a batch of the engine's changes, changed.
enum Changement : unsigned {
  change_cases = 1u << 0,       // digits, looks or marks of the playing grid
  change_candidats = 1u << 1,   // the candidate grid and its highlights
  change_selection = 1u << 2,   // the current cell or the selection
  change_champs = 1u << 3,      // the solution, the file, the header lines, the hint's offer
  change_journal = 1u << 4,     // the hint journal
  change_historique = 1u << 5,  // a step was added to the history
  change_langue = 1u << 6,
  // What a kept game holds: a cell's digit, who placed it, its size or marks; a field; an option;
  // whether the clock runs.  The colours of the digits are not part of it.
  change_partie = 1u << 7,
};

class GameObserver {
 public:
  virtual ~GameObserver() = default;
  virtual void game_changed(unsigned changes) = 0;  // a set of Changement
};

// What the game asks of the window it is shown in.
class GameHost {
 public:
  virtual ~GameHost() = default;
  virtual void focus_playing_grid() = 0;
  virtual Reponse message(std::string_view text, Icone icon, Boutons buttons) = 0;
  virtual Reponse offer_single(const Singleton&, std::string_view text) {
    return message(text, Icone::aucune, Boutons::oui_non);
  }
  // The grid is full and keeps the rule: what to say after the completion message.
  virtual std::string grille_terminee() { return {}; }
};

// A host with no window: focus requests do nothing, and every Yes/No box gets the same answer.
class AnsweringHost : public GameHost {
 public:
  explicit AnsweringHost(Reponse yes_no) : yes_no_(yes_no) {}
  void focus_playing_grid() override {}
  Reponse message(std::string_view, Icone, Boutons buttons) override {
    return buttons == Boutons::oui_non ? yes_no_ : Reponse::ok;
  }

 private:
  Reponse yes_no_;
};

// The clue background of each level, 0 (Newbie) to 4 (Diabolic), and of a grid read from a file.
inline constexpr Rgb couleur_de_niveau[5] = {
    {192, 255, 192}, {255, 255, 192}, {255, 224, 192}, {255, 192, 192}, {255, 192, 255}};
inline constexpr Rgb couleur_grille_lue = couleur::gris_clair;

// The model plays the hint runs its engine answers: each technique that removed candidates becomes
// a step of the journal, with the cells it painted during its call.
class GameModel {
 public:
  GameModel();
  GameModel(const GameModel&) = delete;
  GameModel& operator=(const GameModel&) = delete;

  // The window the game is shown in; without one, focus requests do nothing and every message
  // is answered Yes, or OK.
  void set_host(GameHost* host) { host_ = host; }
  void add_observer(GameObserver* observer) { observers_.push_back(observer); }
  PasAPas& moteur() { return moteur_; }

  // The playing grid.
  const CaseJeu& cell(int row, int col) const { return cells_[index(row, col)]; }
  int chiffre(int row, int col) const { return cell(row, col).chiffre; }
  Cells digits() const;        // the playing grid's digits, 0 for an empty cell
  std::string grid() const;       // the same as 81 characters, '.' for an empty cell
  const std::array<CaseJeu, 81>& cells() const { return cells_; }
  int filled_count() const;
  bool completed() const;  // full, and keeping the rule
  bool placed_by(Origine who) const;  // some digit of the grid
  Rgb couleur_indices() const { return champs_.couleur_indices; }

  // The current cell (the anchor of the selection) and the selection's other end, as the player
  // chose them.
  Cellule courante() const { return selection_.courante; }
  Cellule fin_selection() const { return selection_.fin; }
  void select(Cellule anchor, Cellule end) { selection_ = {anchor, end}; }

  // The candidate grid as last drawn: nothing, or the store's candidates and digits; and each
  // cell's background by its colour code.
  bool candidates_drawn() const { return candidates_drawn_; }
  const Possibles& drawn_store() const { return drawn_; }
  int highlight(int row, int col) const;
  // The digits a journal step shown again took from the cell, pattern cells included (bits
  // 1..9): drawn marked among the candidates it had, until the grid is drawn anew.
  unsigned removed_marks(int row, int col) const { return removed_marks_[index(row, col)]; }
  std::string candidate_text(int row, int col) const;
  // The chain of the advanced step shown again, drawn over the candidate grid; none otherwise.
  const std::vector<ChainLink>& chain_links() const { return chain_links_; }
  // The candidate grid drawn again from the playing grid.
  void actualise_possibles();

  // The known solution (81 digits, or empty), the file shown in the caption (empty: the
  // program's title), the puzzle's header lines as read ("#A author", ...), written back on
  // save, and whether the grid holds a puzzle that hints can be asked on.
  const std::string& chaine_solution() const { return champs_.chaine_solution; }
  const std::string& fichier() const { return champs_.fichier; }
  const std::vector<std::string>& en_tetes() const { return *champs_.en_tetes; }
  bool suggestion_possible() const { return champs_.suggestion_possible; }
  // The rating of the puzzle's clues, made once as the puzzle is laid; null without a puzzle.
  const Rating* note() const { return champs_.note.get(); }
  // "Difficulty 4.2: XY-wing", in the game's language; for clues without a single solution,
  // that they have several or none.
  std::string note_text() const;
  int clue_solutions() const { return champs_.clue_solutions; }  // 0, 1, or 2 for several
  // The technique a practice puzzle was laid for, by its name in the chain; empty otherwise.
  const std::string& technique_pratiquee() const { return champs_.technique_pratiquee; }
  // The level that made the puzzle (0..4), or -1: a grid read, pasted, practised or cleared.
  int puzzle_level() const { return champs_.puzzle_level; }
  // The game just finished by the player, as the record of its level keeps it; none when it is
  // of no level, when the solver filled part of it, or when this game was already recorded,
  // however often it is taken back and finished again.
  std::optional<FinishedGame> record_finish();

  // The options, the level in force and the language.
  bool protege_grille() const { return protege_grille_; }
  void set_protege_grille(bool on);
  bool verif_continue() const { return verif_continue_; }
  void set_verif_continue(bool on);  // every digit takes the colour of the rule now in force
  bool montre_possibles() const { return montre_possibles_; }
  void set_montre_possibles(bool on);
  void set_nettoyage_auto(bool on) { nettoyage_auto_ = on; }
  int num_niveau() const { return num_niveau_; }
  Rgb couleur_niveau() const { return couleur_niveau_; }  // the clue colour of the next grid laid
  void choisit_niveau(int level);                         // 0..4; another number changes nothing
  Langue langue() const { return langue_; }
  void langage(Langue langue);
  const Messages& messages() const { return messages_; }

  // The moves.  Each one is a step of the history when it changes the game.
  void tape(int digit);     // into the selection's end, the colours to the current cell
  // A protected clue stays; `marks_too`: the pencil marks go as well, as the pad's erase has it.
  void efface_selection(bool marks_too = false);
  void efface_grille();     // without protection, the clues and the solution go too
  // A puzzle of 81 symbols (a digit a clue, a blank an empty cell) and its solution.
  void nouvelle_grille(std::string_view puzzle, std::string_view solution);
  // The same, laid to practise a technique (by its name in the chain).
  void entrainement(std::string_view technique, std::string_view puzzle, std::string_view solution);
  // A grid read: its clues on the light grey of a read grid, under the caption given; then,
  // once its solution is learnt, the player's digits and marks it holds, and with `looks` their
  // font sizes.
  void pose_grille(const std::array<CaseJeu, 81>& cells, std::string caption,
                   std::vector<std::string> en_tetes);
  void place_cases(const std::array<CaseJeu, 81>& cells, bool looks);
  void apprend_solution(const Cells& solution);
  // A solve's result: `solution` fills the cells that were empty in `asked`.
  void Afficher_resGrille(const Cells& asked, const Cells& solution);
  void bascule_marque(int digit);  // in the empty cell at the selection's end
  void efface_marques(Cellule from, Cellule to);
  void remplit_marques();  // each empty cell gets its candidates as the rules leave them
  void accepte_suggestion(Cellule cell, int digit);
  // A game kept from an earlier run, as it was left, with the time it had taken and the level
  // that made it: no move, and the history starts afresh.
  void reprend(const std::array<CaseJeu, 81>& cells, std::vector<std::string> en_tetes,
               Rgb clue_colour, std::string solution, GameClock::Seconds taken = {},
               int level = -1);

  // The time spent on the game.  A move that lays another game starts it again, and taking the
  // move back or playing it again gives each game back the time it had.
  const GameClock& clock() const { return clock_; }
  void set_clock_stop(GameClock::Stop why, bool on);  // from now
  GameClock::Time now() const { return now_(); }
  GameClock::Seconds elapsed() const { return clock_.elapsed(now()); }
  void set_time_source(std::function<GameClock::Time()> now);  // the clock starts again
  // Within a move that lays a game: the time it had already taken (a game file keeps it).
  void start_clock(GameClock::Seconds taken);

  // Several calls as one move: the outermost end records the step with its label, or, without a
  // label, keeps the changes out of the history.  The observers hear of the changes at the end,
  // or at once through montre_progres().
  void begin_move();
  void end_move(const Libelle& label);
  void end_move();
  void montre_progres();
  const Historique& historique() const { return historique_; }
  void annule();
  void retablit();
  // The game laid when the program starts has nothing before it to go back to.
  void forget_history();

  // Marks that are no move: every wrong digit red, the right ones in their colours, the current
  // cell left where it was (true when every digit is right); the digits blamed for a grid
  // without completion red, the first of them current.
  bool montre_valeurs_fausses();
  void signale(const std::vector<Cellule>& wrong);

  // Colours every digit by the rule in force: red when it repeats in its row, column or box, or,
  // with verification on the fly and a known solution on a grid with no repeat, when it is not
  // the solution's digit; otherwise a clue is black and any other digit green.
  void colore_selon_regle();
  // The marks of a cell that clash with a digit placed in its row, column or box.
  unsigned marques_en_conflit(int row, int col) const;

  // The steps of this game's hint runs.
  const Journal& journal() const { return journal_; }
  void note_single(const Singleton& single, bool accepted);
  // A hint run played in front of the player: show_run lays its findings into the journal and its
  // display onto the grids, as the engine left them; tell_end then shows the box that says how it
  // ended, and notes a single offered with the answer, which it returns.
  Reponse play_run(const HintRun& run);
  void show_run(const HintRun& run);
  Reponse tell_end(const HintRun& run);
  // The game's engine plays the grid's hints one run after another, each single offered taken
  // when the host says Yes: how the last run ended.
  HintEnd play_hints(Tier tier = Tier::chain);
  // The candidate grid as a technique step of the journal saw it, with that step's highlights.
  void show_step(const JournalStep& step);
  // Lays a puzzle of 81 symbols (digits are clues, anything else an empty cell) in the colour
  // given, with every look reset, the candidate grid and the journal emptied; no move.
  void lay(std::string_view puzzle, Rgb clue_colour);

  // A puzzle of the player's own: the grid emptied, every digit typed (or pasted) is one of its
  // clues, the rating line tells at once whether they have no solution, one or several, and
  // play_composed() makes them the game's clues, as a grid read becomes a puzzle.
  void compose();
  bool composing() const { return champs_.composing; }
  int composed_solutions() const;  // 0, 1, or 2 for several
  // The digits given, as typed, in one move.
  void compose_digits(const Cells& digits, const Libelle& label);
  bool play_composed();  // false, changing nothing, unless the digits have exactly one solution

  // The graduated hint: each press shows one more part of the step the hint button would take
  // next, the cells of a pattern framed on the playing grid, its removals on the candidate grid
  // as a journal step is shown again, the single's cell painted as a hint paints it.  Any move
  // begins it again.
  NudgeLevel petit_indice(std::optional<NudgePlan> plan = std::nullopt);
  // The nudge's run as the hint button's would be: its steps, then its single with the answer.
  void log_nudge(bool accepted);
  const Nudge& nudge() const { return nudge_; }
  bool framed(int row, int col) const { return nudge_.framed({row, col}); }
  void reset_nudge();

  // An accepted single written into the grid, and the candidate grid as nothing drew it.
  void place_suggestion(int row, int col, int digit);
  void clear_candidate_grid();
  const std::string& message_text(Texte key) const { return messages_[key]; }

 private:
  static std::size_t index(int row, int col) { return std::size_t(row * 9 + col); }
  static std::size_t index(Cellule x) { return index(x.row, x.col); }
  CaseJeu& at(Cellule x) { return cells_[index(x)]; }
  bool writable(Cellule x) const { return !protege_grille_ || !cells_[index(x)].indice(); }
  void CreateGrille(const std::array<int, 81>& clues, Rgb colour);
  void number_game(int level);
  void rate_clues();  // the rating and the solution count of the clues laid
  void efface_marques_voisines(Cellule x);
  EtapeHistorique step_since_begin() const;
  void apply(EtapeHistorique& step, bool forward);
  void give_back_clock(EtapeHistorique::Temps& temps, bool forward);
  void touch(unsigned changes);
  void publish();
  void show_display(const RunDisplay& display);
  void paint_pattern_cell(int row, int col);
  void focus_playing_grid();
  void maj_indices();
  Reponse message(std::string_view text, Icone icon, Boutons buttons);

  GameHost* host_ = nullptr;
  std::vector<GameObserver*> observers_;
  std::array<CaseJeu, 81> cells_{};
  ChampsPartie champs_;
  Selection selection_{{0, 0}, {0, 0}};
  bool protege_grille_ = true;
  bool verif_continue_ = false;
  bool montre_possibles_ = false;
  bool nettoyage_auto_ = false;
  int num_niveau_ = 1;
  Rgb couleur_niveau_ = couleur_de_niveau[1];
  Langue langue_ = Langue::en;
  Messages messages_;
  Journal journal_;
  Historique historique_;
  unsigned games_laid_ = 0;
  std::set<unsigned> recorded_games_;
  std::unique_ptr<Rater> rater_;  // made at the first puzzle laid
  Nudge nudge_;
  // The move in progress: how deep its calls nest, the game as it began, and what changed that
  // the observers have not heard of.
  int depth_ = 0;
  std::array<CaseJeu, 81> cells_before_{};
  ChampsPartie champs_before_;
  Selection selection_before_{};
  GameClock::Seconds elapsed_before_{};
  bool clock_started_ = false;  // the move laid a game
  unsigned pending_ = 0;
  bool candidates_drawn_ = false;
  Possibles drawn_;
  CodePlanes codes_;
  std::array<std::uint16_t, 81> removed_marks_{};
  std::vector<ChainLink> chain_links_;
  PasAPas moteur_;
  std::function<GameClock::Time()> now_ = [] { return std::chrono::steady_clock::now(); };
  GameClock clock_;
};
