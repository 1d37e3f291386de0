#include "game/cell_speech.h"

#include "game/game_model.h"

namespace {

std::string where(int row, int col, const Messages& m) {
  return m[Texte::parole_ligne] + std::to_string(row + 1) + m[Texte::parole_colonne] +
         std::to_string(col + 1) + m[Texte::parole_deux_points];
}

// " 3 5" for bits 3 and 5.
std::string digit_list(unsigned bits) {
  std::string text;
  for (int d = 1; d <= 9; ++d) {
    if (bits & (1u << d)) text += ' ' + std::to_string(d);
  }
  return text;
}

}  // namespace

std::string cell_speech(const CaseJeu& x, int row, int col, const Messages& m) {
  std::string text = where(row, col, m);
  if (x.chiffre != 0) {
    text += std::to_string(x.chiffre);
    if (x.indice()) text += m[Texte::parole_indice];
    if (x.encre == Encre::rouge) text += m[Texte::parole_faux];
  } else if (x.marques == 0) {
    text += m[Texte::parole_vide];
  } else {
    text += m[Texte::parole_marques] + digit_list(x.marques);
  }
  return text;
}

std::string candidate_speech(const GameModel& game, int row, int col) {
  const Messages& m = game.messages();
  std::string text = where(row, col, m);
  const Possibles& store = game.drawn_store();
  const int digit = game.candidates_drawn() ? store(row + 1, col + 1, plan_chiffre) : 0;
  const unsigned candidates = game.candidates_drawn() ? store.flags(row + 1, col + 1) : 0u;
  if (digit != 0) return text + std::to_string(digit);
  if (candidates == 0) return text + m[Texte::parole_vide];
  return text + m[Texte::parole_candidats] + digit_list(candidates);
}
