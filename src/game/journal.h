// The hint journal: every step of a game's hint runs, a technique that removed candidates or a
// single offered to the player, and the line that tells each step in French or English.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/advanced_step.h"
#include "engine/candidate_store.h"
#include "engine/hint_run.h"
#include "game/messages.h"

struct Removal {
  int l, c, k;
};

struct JournalStep {
  enum class Kind { technique, single };
  Kind kind = Kind::technique;

  // A technique: its name in the chain, the cells it painted in row-major order, the digits of
  // its pattern (bit k for digit k), the store it started from and what it removed, row-major,
  // digits ascending within a cell.
  std::string technique;
  std::vector<PaintedCell> pattern;
  unsigned digits = 0;
  CandidateStore before;
  std::vector<Removal> removed;
  // A step of the advanced tier: its proof, and the digit it places or the digit it is on.
  bool advanced = false;
  AdvancedStep advanced_step;
  // Found again: each hint run lays the candidates anew, so a run after a single finds a pattern
  // of an earlier run again, and removes what it removed then, or part of it.
  bool repeat = false;

  // A single: naked or hidden, its cell and digit, and whether the player took it.
  TextKey single = TextKey::naked_single;
  int l = 0, c = 0, k = 0;
  bool accepted = false;
};

class Journal {
 public:
  void clear() {
    steps_.clear();
    ++restarts_;
  }
  void add_technique(std::string_view name, std::vector<PaintedCell> painted,
                     const CandidateStore& before, const CandidateStore& after);
  void add_advanced(const AdvancedStep& step, std::vector<PaintedCell> painted,
                    const CandidateStore& before, const CandidateStore& after);
  void add_single(TextKey kind, int l, int c, int k, bool accepted);
  // A step made elsewhere (the nudge's), marked when it repeats one of an earlier run.
  void add(JournalStep step);
  const std::vector<JournalStep>& steps() const { return steps_; }
  std::size_t restarts() const { return restarts_; }  // how many times it was begun again

 private:
  bool found_in_earlier_run(const JournalStep& step) const;

  std::vector<JournalStep> steps_;
  std::size_t restarts_ = 0;
};

// The same technique on the same pattern and digits, removing nothing the earlier one did not.
bool found_again(const JournalStep& now, const JournalStep& then);
// A technique's name in the language given.
std::string technique_name(std::string_view chain_name, Language language);
// A technique: "Naked pair: L3C4 L3C7 (2 5); removes 2 from L3C1, 5 from L3C1 L3C9".  An
// advanced step: "X-chain on 7: L1C2 = L1C8 - L4C8 = L4C2; removes 7 from L7C2", the lines of a
// proof parted by " | ".  A single: its message as the hint box shows it, and the player's answer.
std::string journal_line(const JournalStep& step, const Messages& messages, Language language);
// The line as the journal window shows it: an advanced step's proof one line a chain, under its
// name, then what it removes or places, and what brackets mean when it holds some.
std::string journal_text(const JournalStep& step, const Messages& messages, Language language);
// The highlights of a technique step: its painted cells, and code 3 on each other cell it took
// candidates from.
std::vector<PaintedCell> step_highlights(const JournalStep& step);
