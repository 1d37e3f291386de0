// A board held in memory: the grids' texts, colours and font sizes, the main-window calls the
// engine makes, and message boxes answered by a script.  Used by the tests and sudoku-cli.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"
#include "ui/messages.h"

struct ShownMessage {
  std::string text;
  Icone icon;
  Boutons buttons;
};

// A cell text in a fixed buffer, so that redrawing the grids allocates nothing; the engine's
// longest text, a candidate cell, is 29 characters, and longer texts are cut at 31.
class CellText {
 public:
  CellText(std::string_view text = " ") { assign(text); }
  void assign(std::string_view text) { size_ = text.copy(chars_.data(), chars_.size()); }
  operator std::string_view() const { return {chars_.data(), size_}; }
  friend bool operator==(const CellText& a, std::string_view b) { return std::string_view(a) == b; }
  friend bool operator!=(const CellText& a, std::string_view b) { return !(a == b); }
  friend std::ostream& operator<<(std::ostream& out, const CellText& t) {
    return out << std::string_view(t);
  }

 private:
  std::array<char, 31> chars_{};
  std::size_t size_ = 0;
};

struct CellLook {
  CellText text;
  std::optional<Rgb> background;  // empty: the grid's own background
  Rgb text_colour = couleur::noir;
  int font_size = 0;  // 0: the grid's own size
};

class MemoryBoard : public Board {
 public:
  MemoryBoard();

  // Lays a puzzle of 81 symbols (digits, anything else empty) on the playing grid.
  void load(std::string_view puzzle);
  // The playing grid as 81 characters, '.' for an empty cell.
  std::string grid() const;

  CellLook& cell(Grille grid, int row, int col);
  const CellLook& cell(Grille grid, int row, int col) const;

  Messages messages;
  bool shown = false;                                  // montre_possibles
  std::function<Reponse(const ShownMessage&)> answer;  // default: Yes, or OK
  std::vector<ShownMessage> shown_messages;
  std::vector<std::string> events;  // the main-window calls, in order
  // When false, neither events nor shown_messages grow: a long batch run keeps no log.
  bool keep_log = true;
  std::array<int, 2> current_msf{0, 0};
  std::array<int, 2> current_msr{0, 0};

  std::string cell_text(int row, int col) const override;
  void set_text(Grille grid, int row, int col, std::string_view text) override;
  void set_current(Grille grid, int row, int col) override;
  void set_background(Grille grid, int row, int col, Rgb colour) override;
  void reset_background(Grille grid, int row, int col) override;
  void set_text_colour(Grille grid, int row, int col, Rgb colour) override;
  void set_font_size(Grille grid, int row, int col, int points) override;
  bool montre_possibles() const override { return shown; }
  void set_candidates_visible(bool visible) override;
  void redraw_playing_grid() override { note("redraw"); }
  void focus_playing_grid() override { note("focus"); }
  void trace_ligne() override { note("trace_ligne"); }
  void maj_indices() override { note("maj_indices"); }
  void Lire_Grille_Initiale(int row, int col) override;
  Reponse message(std::string_view text, Icone icon, Boutons buttons) override;
  const std::string& message_text(int index) const override { return messages[index]; }

 private:
  void note(std::string_view event);

  ShownMessage last_message_;  // the message answered while no log is kept
  std::array<CellLook, 81> msf_;
  std::array<CellLook, 81> msr_;
};
