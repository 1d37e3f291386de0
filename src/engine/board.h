// The engine's only window onto the grids: the playing grid MSF and the candidate grid MSR,
// plus the main-window procedures and message boxes the hint engine calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class Grille { MSF, MSR };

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

// The numeric value of a cell text: blanks skipped, the leading number read, 0 when there is none.
// Only a digit 1..9 is a placed digit; anything else reads as an empty cell.
int valeur_texte(std::string_view text);

enum class Icone { aucune, exclamation, question, critique };
enum class Boutons { ok, oui_non };
enum class Reponse { ok, oui, non };

// Rows and columns are 0-based here, as the grid controls address their cells.
class Board {
 public:
  virtual ~Board() = default;

  virtual std::string cell_text(int row, int col) const = 0;  // a cell of MSF
  virtual void set_text(Grille grid, int row, int col, std::string_view text) = 0;
  virtual void set_current(Grille grid, int row, int col) = 0;
  virtual void set_background(Grille grid, int row, int col, Rgb colour) = 0;
  virtual void reset_background(Grille grid, int row, int col) = 0;  // the grid's own colour
  virtual void set_text_colour(Grille grid, int row, int col, Rgb colour) = 0;
  virtual void set_font_size(Grille grid, int row, int col, int points) = 0;

  virtual bool montre_possibles() const = 0;
  virtual void set_candidates_visible(bool visible) = 0;  // shows or hides MSR
  virtual void redraw_playing_grid() = 0;
  virtual void focus_playing_grid() = 0;

  virtual void trace_ligne() = 0;
  virtual void maj_indices() = 0;
  virtual void Lire_Grille_Initiale(int row, int col) = 0;

  // A message box titled with the window title.
  virtual Reponse message(std::string_view text, Icone icon, Boutons buttons) = 0;
  virtual const std::string& message_text(int index) const = 0;
};
