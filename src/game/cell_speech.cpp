#include "game/cell_speech.h"

namespace {

struct Words {
  const char *row, *column, *colon, *clue, *wrong, *empty, *marks;
};
constexpr Words kFrench{"Ligne ", ", colonne ", " : ", ", indice", ", faux", "vide", "marques"};
constexpr Words kEnglish{"Row ", ", column ", ": ", ", clue", ", wrong", "empty", "marks"};

}  // namespace

// row and col are 0-based; the reader hears them from 1.
std::string cell_speech(const CaseJeu& x, int row, int col, const std::string& langue) {
  const Words& w = langue == "Fr" ? kFrench : kEnglish;
  std::string text = w.row + std::to_string(row + 1) + w.column + std::to_string(col + 1) + w.colon;
  if (x.chiffre != 0) {
    text += std::to_string(x.chiffre);
    if (x.indice) text += w.clue;
    if (x.encre == Encre::rouge) text += w.wrong;
  } else if (x.marques == 0) {
    text += w.empty;
  } else {
    text += w.marks;
    for (int d = 1; d <= 9; ++d) {
      if (x.marques & (1u << d)) text += ' ' + std::to_string(d);
    }
  }
  return text;
}
