// The state of a game in progress, without Qt: every cell of the playing grid with its digit,
// whether it is a clue, who placed it and how it is drawn; the candidate grid as the engine last
// drew it; the known solution, the options, the level, the language, the file in the caption and
// the current cell and selection.  It is the engine's board, and the window draws it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules.h"
#include "engine/board.h"
#include "engine/pas_a_pas.h"
#include "game/journal.h"
#include "game/messages.h"

enum class Origine : std::uint8_t { aucune, indice, joueur, suggestion, solveur };

// The display roles of a cell of the playing grid.
enum class Encre : std::uint8_t { noir, vert, rouge };   // its text colour
enum class Corps : std::uint8_t { grille, suggestion };  // the grid's own font size, or 20 points

struct CaseJeu {
  int chiffre = 0;  // 0: empty
  // Drawn on the clue colour, and kept from the player while the grid is protected.
  bool indice = false;
  Origine origine = Origine::aucune;
  Encre encre = Encre::noir;
  Corps corps = Corps::grille;
  // The player's own pencil marks, bits 1..9; shown only while the cell is empty, and read by
  // nothing but the player.
  std::uint16_t marques = 0;

  friend bool operator==(const CaseJeu& a, const CaseJeu& b) {
    return a.chiffre == b.chiffre && a.indice == b.indice && a.origine == b.origine &&
           a.encre == b.encre && a.corps == b.corps && a.marques == b.marques;
  }
  friend bool operator!=(const CaseJeu& a, const CaseJeu& b) { return !(a == b); }
};

struct Cellule {
  int row, col;  // 0-based
  friend bool operator==(Cellule a, Cellule b) { return a.row == b.row && a.col == b.col; }
  friend bool operator!=(Cellule a, Cellule b) { return !(a == b); }
};

// What the game asks of the window it is shown in while the engine runs.
class GameHost {
 public:
  virtual ~GameHost() = default;
  virtual void maj_indices() = 0;
  virtual void Lire_Grille_Initiale(int row, int col) = 0;
  virtual void focus_playing_grid() = 0;
  virtual Reponse message(std::string_view text, Icone icon, Boutons buttons) = 0;
  // The player accepted a hint: its digit is in the grid.
  virtual void suggestion_placee() {}
};

// The clue background of each level, 0 (Newbie) to 4 (Diabolic), and of a grid read from a file.
inline constexpr Rgb couleur_de_niveau[5] = {
    {192, 255, 192}, {255, 255, 192}, {255, 224, 192}, {255, 192, 192}, {255, 192, 255}};
inline constexpr Rgb couleur_grille_lue = couleur::gris_clair;

// The model is also the observer of the hint driver: each technique that removes candidates
// becomes a step of the journal, with the cells it painted during its call.
class GameModel : public Board, public TechniqueObserver {
 public:
  GameModel();

  // The window the game is shown in; without one, main-window calls do nothing and every message
  // is answered Yes, or OK.
  void set_host(GameHost* host) { host_ = host; }

  // The playing grid.
  const CaseJeu& cell(int row, int col) const { return cells_[index(row, col)]; }
  int chiffre(int row, int col) const { return cell(row, col).chiffre; }
  CaseJeu& cell(int row, int col) { return cells_[index(row, col)]; }
  // Lays a puzzle of 81 symbols (digits are clues, anything else an empty cell) in the colour
  // given, with every look reset; the candidate grid is emptied.
  void lay(std::string_view puzzle, Rgb clue_colour);
  Cells digits() const override;  // the playing grid's digits, 0 for an empty cell
  std::string grid() const;       // the same as 81 characters, '.' for an empty cell
  int filled_count() const;
  Rgb couleur_indices() const { return couleur_indices_; }
  void set_couleur_indices(Rgb colour) { couleur_indices_ = colour; }

  // The current cell (the anchor of the selection) and the selection's other end.
  Cellule courante() const { return courante_; }
  Cellule fin_selection() const { return fin_; }
  void select(Cellule anchor, Cellule end) { courante_ = anchor, fin_ = end; }
  void select(Cellule cell) { select(cell, cell); }

  // The candidate grid as last drawn: nothing, or the store's candidates and digits; and each
  // cell's background by its colour code.
  bool candidates_drawn() const { return candidates_drawn_; }
  const Possibles& drawn_store() const { return drawn_; }
  int highlight(int row, int col) const { return highlights_[index(row, col)]; }
  // The digits a journal step shown again took from the cell, pattern cells included (bits
  // 1..9): drawn marked among the candidates it had, until the grid is drawn anew.
  unsigned removed_marks(int row, int col) const { return removed_marks_[index(row, col)]; }
  std::string candidate_text(int row, int col) const;

  // What a move of the player can change, so that it can be taken back: the cells, the known
  // solution, the clue colour, the file in the caption, the puzzle's header lines and the
  // selection.
  struct Etat {
    std::array<CaseJeu, 81> cells;
    std::string chaine_solution, fichier;
    std::vector<std::string> en_tetes;
    Rgb couleur_indices;
    Cellule courante, fin;
    friend bool operator==(const Etat& a, const Etat& b) {
      return a.cells == b.cells && a.chaine_solution == b.chaine_solution &&
             a.fichier == b.fichier && a.en_tetes == b.en_tetes &&
             a.couleur_indices == b.couleur_indices && a.courante == b.courante && a.fin == b.fin;
    }
    friend bool operator!=(const Etat& a, const Etat& b) { return !(a == b); }
  };
  Etat etat() const;
  void restore(const Etat& e);

  // Colours every digit by the rule in force: red when it repeats in its row, column or box, or,
  // with verification on the fly and a known solution on a grid with no repeat, when it is not
  // the solution's digit; otherwise a clue is black and any other digit green.
  void colore_selon_regle();

  // Pencil marks.  The marks of a cell that clash with a digit placed in its row, column or box;
  // a digit's mark taken from the empty cells that see (row, col), when the player wants it.
  unsigned marques_en_conflit(int row, int col) const;
  void efface_marques_voisines(int row, int col);
  bool nettoyage_auto = false;

  // The known solution, 81 digits, or empty when none is known.
  std::string chaine_solution;

  // The options, the level in force, the language and the file shown in the caption.
  bool protege_grille = true;
  bool verif_continue = false;
  bool montre_possibles = false;
  int num_niveau = 1;
  Rgb couleur_niveau = couleur_de_niveau[1];  // the clue colour of the next grid laid
  std::string fichier;                        // empty: the caption is the program's title
  // The puzzle's header lines as read ("#A author", "#D description", ...), written back on save.
  std::vector<std::string> en_tetes;
  const std::string& langue() const { return langue_; }
  void langage(std::string_view code);
  const Messages& messages() const { return messages_; }

  // The steps of this game's hint runs.
  Journal journal;
  void technique_starting() override;
  void technique_applied(std::string_view nom, const Possibles& avant,
                         const Possibles& apres) override;
  void advanced_applied(const PasAvance& pas, const Possibles& avant,
                        const Possibles& apres) override;
  // The candidate grid as a technique step of the journal saw it, with that step's highlights.
  void show_step(const JournalStep& step);

  // The board.
  void place_suggestion(int row, int col, int digit) override;
  void clear_candidate_grid() override;
  void show_store(const Possibles& store) override;
  void set_highlight(int row, int col, int code) override;
  void set_highlights(const CellSet& cells, int code) override;
  void paint_pattern_cell(int row, int col) override;
  void focus_playing_grid() override;
  void maj_indices() override;
  void Lire_Grille_Initiale(int row, int col) override;
  Reponse message(std::string_view text, Icone icon, Boutons buttons) override;
  const std::string& message_text(Texte key) const override { return messages_[key]; }

 private:
  static std::size_t index(int row, int col) { return std::size_t(row * 9 + col); }
  void paint(std::size_t cell, int code);  // a highlight, recorded while a technique runs
  void record_paint(std::size_t cell, int code);
  std::vector<PaintedCell> recorded_pattern() const;

  GameHost* host_ = nullptr;
  std::array<CaseJeu, 81> cells_{};
  Rgb couleur_indices_ = couleur_de_niveau[1];
  Cellule courante_{0, 0}, fin_{0, 0};
  bool candidates_drawn_ = false;
  Possibles drawn_;
  std::array<std::uint8_t, 81> highlights_{};
  std::array<std::uint16_t, 81> removed_marks_{};
  // The codes painted since the technique started.  A technique may clear its highlights after an
  // attempt that removed nothing, or as it ends: the codes standing when a clearing began are
  // kept, and are the pattern when the call ends in a clearing.
  bool recording_ = false;
  bool clearing_ = false;
  std::array<std::uint8_t, 81> painted_{};
  std::array<std::uint8_t, 81> before_clearing_{};
  std::string langue_;
  Messages messages_;
};
