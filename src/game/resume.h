// What the program opens at start: a file named on its command line, the game saved when it
// last ran, or a new puzzle.  A saved game that cannot be read is set aside, never lost.
#pragma once

enum class SavedGame { none, unfinished, finished, damaged };

struct StartChoice {
  enum Open { named_file, saved_game, new_puzzle } open;
  bool set_aside;  // move the damaged file away before anything overwrites it
  friend bool operator==(StartChoice a, StartChoice b) {
    return a.open == b.open && a.set_aside == b.set_aside;
  }
};

// A finished (or solved) game is not resumed; `force_new` is the command line's --new.
constexpr StartChoice start_choice(bool file_named, bool force_new, SavedGame saved) {
  const bool damaged = saved == SavedGame::damaged;
  if (file_named) return {StartChoice::named_file, damaged};
  if (!force_new && saved == SavedGame::unfinished) return {StartChoice::saved_game, false};
  return {StartChoice::new_puzzle, damaged};
}
