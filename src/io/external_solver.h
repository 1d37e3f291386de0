// The external solver's bridge: the solver program dropped next to ours, started in our folder
// with the grid in a private folder made for the one solve and named to it by its tmp and TMP
// variables, its answer read from its standard output.  What it starts ends with the solve, and
// the folder goes on every path.
#pragma once

#include <QString>
#include <functional>

#include "core/cells.h"

class ExternalSolver {
 public:
  enum class Outcome {
    answered,
    no_solution,
    stopped,    // asked to stop while it ran
    abandoned,  // the program ends: the solver was ended with it
    no_files,
    not_started,
    crashed,
    unusable
  };
  // What the solve is told each time it lets the window handle its events.
  enum class Poll { go_on, stop, abandon };

  // The solver program in the folder, or an empty text when there is none.
  static QString find(const QString& folder);

  ExternalSolver(QString program, QString folder)
      : program_(std::move(program)), folder_(std::move(folder)) {}

  // The grid asked, its answer only when the whole answer is usable: 81 digits that keep the
  // clues and break no rule.  `poll` is called every few milliseconds while the solver runs.
  Outcome solve(const Cells& asked, Cells& answer, const std::function<Poll()>& poll) const;

 private:
  Outcome run(const QString& exchange, const QString& output,
              const std::function<Poll()>& poll) const;

  QString program_, folder_;
};
