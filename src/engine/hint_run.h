// A hint run as a value: what each technique found, what the grids show when the run ends, and
// how it ended.  The engine answers with one; the game plays it in front of the player, and the
// nudge, the walkthrough, the rater and the CLI read it.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/cell_set.h"
#include "core/text_keys.h"
#include "engine/advanced_step.h"
#include "engine/candidate_store.h"

// The colour codes of colour_cell.  Codes 1 and 2 paint nothing.
enum ColourCode : int {
  code_clear = 0,        // the grid's own background
  code_magenta = 3,      // a cell that loses candidates, or has none left
  code_light_green = 4,  // a cell of a technique's pattern, or a found single; on both grids
  code_light_grey = 5,   // a filled cell
  code_yellow = 6,       // the second colour of the colouring
};

// Each cell's colour code as bits: plane p holds the cells whose code has bit p, so that a whole
// set of cells is painted with a few word operations.
class CodePlanes {
 public:
  static constexpr int code_count = 7;
  void fill(const CellSet& cells, int code) {
    for (std::size_t p = 0; p < planes_.size(); ++p) {
      planes_[p] = (planes_[p] - cells) | ((code >> p & 1) != 0 ? cells : CellSet());
    }
  }
  int code(int n) const {  // cell number 1..81
    int code = 0;
    for (std::size_t p = 0; p < planes_.size(); ++p) code |= int(planes_[p].contains(n)) << p;
    return code;
  }
  void clear() { planes_ = {}; }

 private:
  static constexpr std::size_t plane_count = 3;
  static_assert(code_count <= 1 << plane_count, "every colour code fits the planes");
  std::array<CellSet, plane_count> planes_{};
};

// A cell of the candidate grid, rows and columns 1..9, with its colour code (3 a cell that loses
// candidates, 4 a pattern cell, 6 a pattern cell of the second colour).
struct PaintedCell {
  int l, c, code;
  friend bool operator==(PaintedCell a, PaintedCell b) {
    return a.l == b.l && a.c == b.c && a.code == b.code;
  }
};

// A naked or hidden single the engine offers: its kind (the message that names it), its cell,
// rows and columns 1..9, and its digit.
struct Singleton {
  TextKey kind;
  int l, c, k;
};

// What the grids show when a run ends: the candidate grid as last drawn (or nothing), each of
// its cells' colour codes, and the cells of the playing grid painted as a pattern's, the last of
// them made current.
struct RunDisplay {
  bool drawn = false;
  CandidateStore store;
  CodePlanes codes;
  CellSet pattern_cells;  // on the playing grid
  int current = 0;        // the last of them, 0 when none

  void clear() {
    drawn = false;
    codes.clear();
    pattern_cells = {};
    current = 0;
  }
};

// A technique that removed candidates: its name in the chain (or the advanced tier's), the cells
// it painted while it ran, row-major, and the store before and after it.
struct Finding {
  std::string_view technique;
  std::vector<PaintedCell> pattern;
  CandidateStore before, after;
  std::optional<AdvancedStep> advanced;  // a step of the advanced tier, with its proof
};

// How a run ended: the grid full and keeping the rule, full and repeating a digit, an empty cell
// left without a candidate, nothing more to try, a single to offer, or stopped when asked.
enum class HintEnd { completed, repeated_digit, dead_cell, no_hint, single, stopped };
constexpr bool is_contradiction(HintEnd end) {
  return end == HintEnd::repeated_digit || end == HintEnd::dead_cell;
}

struct HintRun {
  std::vector<Finding> findings;  // only when the engine is asked to keep them
  RunDisplay display;
  HintEnd end = HintEnd::no_hint;
  Singleton single{TextKey::naked_single, 0, 0, 0};  // end == single
};

// Whether the advanced tier goes on where the chain gives up.
enum class Tier { chain, advanced };
