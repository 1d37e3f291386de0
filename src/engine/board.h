// The engine's only window onto the game: the digits of the playing grid MSF, the candidate grid
// MSR it draws, the highlights it paints, the main-window procedures it calls and its message
// boxes.  The game model implements it with plain stores; nothing here is drawn while the engine
// runs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cell_set.h"
#include "core/cells.h"
#include "core/text_keys.h"
#include "engine/possibles.h"

struct Rgb {
  std::uint8_t r, g, b;
  friend constexpr bool operator==(Rgb x, Rgb y) { return x.r == y.r && x.g == y.g && x.b == y.b; }
  friend constexpr bool operator!=(Rgb x, Rgb y) { return !(x == y); }
};

namespace couleur {
constexpr Rgb blanc{255, 255, 255};
constexpr Rgb noir{0, 0, 0};
constexpr Rgb vert{0, 128, 0};
constexpr Rgb rouge{255, 0, 0};
constexpr Rgb magenta{255, 0, 255};
constexpr Rgb vert_clair{192, 255, 192};
constexpr Rgb gris_clair{224, 224, 224};
constexpr Rgb jaune{255, 255, 0};
}  // namespace couleur

// The colour codes of colore_cellule.  Codes 1 and 2 paint nothing.
enum CodeCouleur : int {
  code_efface = 0,      // MSR: the grid's own background
  code_magenta = 3,     // MSR: a cell that loses candidates, or has none left
  code_vert_clair = 4,  // MSR and MSF: a cell of a technique's pattern, or a found single
  code_gris_clair = 5,  // MSR: a filled cell
  code_jaune = 6,       // MSR: the second colour of the colouring
};

enum class Icone { aucune, exclamation, question, critique };
enum class Boutons { ok, oui_non };
enum class Reponse { ok, oui, non };

// A naked or hidden single the engine offers: its kind (the message that names it), its cell,
// rows and columns 1..9, and its digit.
struct Singleton {
  Texte kind;
  int l, c, k;
};

// Rows and columns are 0-based here, as the grids address their cells.
class Board {
 public:
  virtual ~Board() = default;

  // The digits of every cell of MSF at once, 0 for an empty cell.
  virtual Cells digits() const = 0;
  virtual void place_suggestion(int row, int col, int digit) = 0;  // an accepted single

  // The candidate grid: emptied, or drawn from the store (each empty cell its candidates, each
  // filled cell its digit), and the background of one cell by its colour code.
  virtual void clear_candidate_grid() = 0;
  virtual void show_store(const Possibles& store) = 0;
  virtual void set_highlight(int row, int col, int code) = 0;
  // The same for each cell of a set (cell n at row (n - 1) / 9, column (n - 1) % 9), with a code
  // that paints nothing on MSF.
  virtual void set_highlights(const CellSet& cells, int code) = 0;
  // Code 4's part on MSF: the cell made current, white, its text green and 20 points.
  virtual void paint_pattern_cell(int row, int col) = 0;

  virtual void focus_playing_grid() = 0;
  virtual void maj_indices() = 0;
  virtual void Lire_Grille_Initiale(int row, int col) = 0;

  // A message box titled with the window title; a single offered with Yes and No, with the text
  // that names it.
  virtual Reponse message(std::string_view text, Icone icon, Boutons buttons) = 0;
  virtual Reponse offer_single(const Singleton&, std::string_view text) {
    return message(text, Icone::aucune, Boutons::oui_non);
  }
  virtual const std::string& message_text(Texte key) const = 0;
};
