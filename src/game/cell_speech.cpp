/*
 * Builds the words for one cell by joining fragments from Messages to numbers. Both functions
 * begin with the same row, column and colon prefix, then append whichever case applies: a digit, a
 * list of marks or candidates, or the word for empty.
 */
#include "game/cell_speech.h"

#include "game/game_model.h"

namespace {

std::string where(int row, int col, const Messages& m) {
  return m[TextKey::speech_row] + std::to_string(row + 1) + m[TextKey::speech_column] +
         std::to_string(col + 1) + m[TextKey::speech_colon];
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

std::string cell_speech(const GameCell& x, int row, int col, const Messages& m) {
  std::string text = where(row, col, m);
  if (x.digit != 0) {
    text += std::to_string(x.digit);
    if (x.clue()) text += m[TextKey::speech_clue];
    if (x.ink == Ink::red) text += m[TextKey::speech_wrong];
  } else if (x.marks == 0) {
    text += m[TextKey::speech_empty];
  } else {
    text += m[TextKey::speech_marks] + digit_list(x.marks);
  }
  return text;
}

std::string candidate_speech(const GameModel& game, int row, int col) {
  const Messages& m = game.messages();
  std::string text = where(row, col, m);
  const CandidateStore& store = game.drawn_store();
  // The candidate store counts rows and columns from 1, hence the + 1. While the grid is not drawn
  // both values stay 0, which leads to the word for empty.
  const int digit = game.candidates_drawn() ? store(row + 1, col + 1, digit_plane) : 0;
  const unsigned candidates = game.candidates_drawn() ? store.flags(row + 1, col + 1) : 0u;
  if (digit != 0) return text + std::to_string(digit);
  if (candidates == 0) return text + m[TextKey::speech_empty];
  return text + m[TextKey::speech_candidates] + digit_list(candidates);
}
