// Drawing the candidate grid from the store, and painting the cells a technique used.
#include <array>
#include <string_view>

#include "engine/pas_a_pas.h"

namespace {

// Three lines of three pieces: " k " for a candidate, " . " otherwise; a carriage return
// before the pieces of 4 and 7.
using CandidateText = std::array<char, 29>;

constexpr CandidateText no_candidate_text = [] {
  CandidateText t{};
  std::size_t i = 0;
  for (int k = 1; k <= 9; ++k) {
    if (k == 4 || k == 7) t[i++] = '\r';
    t[i++] = ' ';
    t[i++] = '.';
    t[i++] = ' ';
  }
  return t;
}();

// Where the piece of digit k shows its digit.
constexpr std::size_t digit_place(int k) { return std::size_t(3 * (k - 1) + 1 + (k - 1) / 3); }

std::string_view candidate_text(const Possibles& p, int l, int c, CandidateText& text) {
  text = no_candidate_text;
  for (unsigned digits = p.flags(l, c); digits != 0; digits &= digits - 1) {
    const int k = __builtin_ctz(digits);
    text[digit_place(k)] = char('0' + k);
  }
  return {text.data(), text.size()};
}

constexpr std::string_view digit_texts = "0123456789";

}  // namespace

void PasAPas::trace_possibles() {
  if (mode_suggestion) efface_couleurs();
  const bool shown = board_.montre_possibles();
  if (shown) board_.set_candidates_visible(false);
  CandidateText text;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      board_.set_current(Grille::MSR, l - 1, c - 1);
      board_.set_font_size(Grille::MSR, l - 1, c - 1, 10);
      board_.set_text(Grille::MSR, l - 1, c - 1, candidate_text(possibles, l, c, text));
      const int digit = possibles(l, c, 10);
      if (digit != 0) {
        board_.set_font_size(Grille::MSR, l - 1, c - 1, 20);
        board_.set_text(Grille::MSR, l - 1, c - 1, digit_texts.substr(std::size_t(digit), 1));
        colore_cellule(l, c, 5);
      }
    }
  }
  if (shown) board_.set_candidates_visible(true);
}

void PasAPas::colore_cellule(int l, int c, int code) {
  const int row = l - 1, col = c - 1;
  if (code == 0) {
    board_.reset_background(Grille::MSR, row, col);
    return;
  }
  Rgb colour;
  switch (code) {
    case 3: colour = couleur::magenta; break;
    case 4: colour = couleur::vert_clair; break;
    case 5: colour = couleur::gris_clair; break;
    case 6: colour = couleur::jaune; break;
    default: return;
  }
  board_.set_current(Grille::MSR, row, col);
  board_.set_background(Grille::MSR, row, col, colour);
  if (code != 4) return;
  board_.set_font_size(Grille::MSR, row, col, 10);
  board_.set_current(Grille::MSF, row, col);
  board_.set_background(Grille::MSF, row, col, couleur::blanc);
  board_.set_text_colour(Grille::MSF, row, col, couleur::vert);
  board_.set_font_size(Grille::MSF, row, col, 20);
}

void PasAPas::efface_couleurs() {
  const bool shown = board_.montre_possibles();
  if (shown) board_.set_candidates_visible(false);
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      if (possibles(l, c, 11) == 0) continue;
      board_.set_current(Grille::MSR, l - 1, c - 1);
      board_.reset_background(Grille::MSR, l - 1, c - 1);
    }
  }
  if (shown) board_.set_candidates_visible(true);
}
