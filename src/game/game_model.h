// The state of a game in progress, without Qt: every cell of the playing grid with its digit,
// whether it is a clue, who placed it and how it is drawn; the candidate grid as the engine last
// drew it; the known solution, the options, the level, the language, the file in the caption and
// the current cell and selection.  It is the engine's board, and the window draws it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/board.h"
#include "game/messages.h"
#include "game/rules.h"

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
};

// The clue background of each level, 0 (Newbie) to 4 (Diabolic), and of a grid read from a file.
inline constexpr Rgb couleur_de_niveau[5] = {
    {192, 255, 192}, {255, 255, 192}, {255, 224, 192}, {255, 192, 192}, {255, 192, 255}};
inline constexpr Rgb couleur_grille_lue = couleur::gris_clair;

class GameModel : public Board {
 public:
  GameModel();

  // The window the game is shown in; without one, main-window calls do nothing and every message
  // is answered Yes, or OK.
  void set_host(GameHost* host) { host_ = host; }

  // The playing grid.
  const CaseJeu& cell(int row, int col) const { return cells_[index(row, col)]; }
  CaseJeu& cell(int row, int col) { return cells_[index(row, col)]; }
  // Lays a puzzle of 81 symbols (digits are clues, anything else an empty cell) in the colour
  // given, with every look reset; the candidate grid is emptied.
  void lay(std::string_view puzzle, Rgb clue_colour);
  Cells digits() const;      // the playing grid's digits, 0 for an empty cell
  std::string grid() const;  // the same as 81 characters, '.' for an empty cell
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
  std::string candidate_text(int row, int col) const;

  // The known solution, 81 digits, or empty when none is known.
  std::string chaine_solution;

  // The options, the level in force, the language and the file shown in the caption.
  bool protege_grille = true;
  bool verif_continue = false;
  bool montre_possibles = false;
  int num_niveau = 1;
  Rgb couleur_niveau = couleur_de_niveau[1];  // the clue colour of the next grid laid
  std::string fichier;                        // empty: the caption is the program's title
  const std::string& langue() const { return langue_; }
  void langage(std::string_view code);
  const Messages& messages() const { return messages_; }

  // The board.
  int chiffre(int row, int col) const override { return cell(row, col).chiffre; }
  std::array<std::uint8_t, 81> chiffres() const override;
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

  GameHost* host_ = nullptr;
  std::array<CaseJeu, 81> cells_{};
  Rgb couleur_indices_ = couleur_de_niveau[1];
  Cellule courante_{0, 0}, fin_{0, 0};
  bool candidates_drawn_ = false;
  Possibles drawn_;
  std::array<std::uint8_t, 81> highlights_{};
  std::string langue_;
  Messages messages_;
};
