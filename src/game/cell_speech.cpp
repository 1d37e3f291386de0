/*
 * Joins phrases from the message table with the cell's numbers, so the wording follows the
 * language while the order stays fixed.
 */
#include "game/cell_speech.h"

std::string cell_speech(const CaseJeu& x, int row, int col, const Messages& m) {
  std::string text = m[Texte::parole_ligne] + std::to_string(row + 1) + m[Texte::parole_colonne] +
                     std::to_string(col + 1) + m[Texte::parole_deux_points];
  if (x.chiffre != 0) {
    text += std::to_string(x.chiffre);
    if (x.indice()) text += m[Texte::parole_indice];
    // Red is the one ink that is spoken; black and green sound alike.
    if (x.encre == Encre::rouge) text += m[Texte::parole_faux];
  } else if (x.marques == 0) {
    text += m[Texte::parole_vide];
  } else {
    text += m[Texte::parole_marques];
    for (int d = 1; d <= 9; ++d) {
      if (x.marques & (1u << d)) text += ' ' + std::to_string(d);
    }
  }
  return text;
}
