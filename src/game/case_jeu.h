// A cell of the playing grid as the game keeps it, and a cell's place.
#pragma once

#include <cstdint>

// Who placed a cell's digit.  A clue is drawn on the clue colour and kept from the player while
// the grid is protected; a clue cleared without protection stays a clue, empty, on its colour.
enum class Origine : std::uint8_t { aucune, indice, joueur, suggestion, solveur };

// The display roles of a cell of the playing grid.
enum class Encre : std::uint8_t { noir, vert, rouge };   // its text colour
enum class Corps : std::uint8_t { grille, suggestion };  // the grid's own font size, or 20 points

struct CaseJeu {
  int chiffre = 0;  // 0: empty
  Origine origine = Origine::aucune;
  Encre encre = Encre::noir;
  Corps corps = Corps::grille;
  // The player's own pencil marks, bits 1..9; shown only while the cell is empty, and read by
  // nothing but the player.
  std::uint16_t marques = 0;

  bool indice() const { return origine == Origine::indice; }
  // A clue painted as a hint's pattern cell is drawn white, as any other cell.
  bool on_clue_colour() const { return indice() && corps != Corps::suggestion; }
  friend bool operator==(const CaseJeu& a, const CaseJeu& b) {
    return a.chiffre == b.chiffre && a.origine == b.origine && a.encre == b.encre &&
           a.corps == b.corps && a.marques == b.marques;
  }
  friend bool operator!=(const CaseJeu& a, const CaseJeu& b) { return !(a == b); }
};

struct Cellule {
  int row, col;  // 0-based
  friend bool operator==(Cellule a, Cellule b) { return a.row == b.row && a.col == b.col; }
  friend bool operator!=(Cellule a, Cellule b) { return !(a == b); }
};
