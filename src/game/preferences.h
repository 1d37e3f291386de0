// What the player chose, kept from one run to the next.  The values a fresh member holds are the
// very first start: French, Easy, the clues protected, one grid.
#pragma once

#include <string>

struct Preferences {
  std::string language = "Fr";
  int chosen_level = 1;
  bool protect_clues = true;
  bool verify_on_the_fly = false;
  bool show_candidates = false;
  bool auto_clean = false;       // a placed digit takes its mark from the cells it sees
  bool highlight_units = true;   // the current cell's row, column and box
  bool highlight_digits = true;  // every cell and mark of the current cell's digit
  bool conflict_sign = true;     // a frame around a red digit, seen without telling hues apart
  bool clock_shown = true;
  std::string geometry;  // the window's place and size as the window encodes it; empty: centred

  friend bool operator==(const Preferences& a, const Preferences& b) {
    return a.language == b.language && a.chosen_level == b.chosen_level &&
           a.protect_clues == b.protect_clues && a.verify_on_the_fly == b.verify_on_the_fly &&
           a.show_candidates == b.show_candidates && a.auto_clean == b.auto_clean &&
           a.highlight_units == b.highlight_units && a.highlight_digits == b.highlight_digits &&
           a.conflict_sign == b.conflict_sign && a.clock_shown == b.clock_shown &&
           a.geometry == b.geometry;
  }
  friend bool operator!=(const Preferences& a, const Preferences& b) { return !(a == b); }
};

// Why the store holds no choices the program may read or write over.
struct StoreTrouble {
  enum Kind { none, not_regular, too_large } kind = none;
  std::string where;  // the file
};

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  // Anything missing or out of range reads as its first-start value; a store in trouble reads
  // as the first start altogether and is never written.
  virtual Preferences load() = 0;
  virtual StoreTrouble trouble() const { return {}; }
  // True when written (or kept as it was, for a store in trouble).
  virtual bool save(const Preferences& p) = 0;
};

// Kept for the run only.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  Preferences stored;
  int saves = 0;
  Preferences load() override { return stored; }
  bool save(const Preferences& p) override {
    stored = p;
    ++saves;
    return true;
  }
};
