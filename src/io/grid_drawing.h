// The one drawing of a grid on paper and in pictures: the playing grid (clues, digits, pencil
// marks) or the candidate grid with a step's highlights.  Pattern cells also carry a frame, and
// removed candidates a stroke, so that a page printed in black and white reads the same.
#pragma once

#include <QColor>
#include <QRectF>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/game_model.h"
#include "game/journal.h"

class QPainter;

inline QColor qcolour(Rgb c) { return {c.r, c.g, c.b}; }
// The screen's colours: a highlight code of the candidate grid, a digit's ink on the playing grid.
QColor highlight_colour(int code);
QColor ink_colour(Ink ink);

// Besides its colour, how a cell of a step's pattern is told apart.
enum class PatternSign { none, frame, dashed_frame };

struct DrawnCell {
  int digit = 0;  // 0: empty
  QColor background = Qt::white;
  QColor ink = Qt::black;
  double points = 0;     // the digit's size, for a cell 39 points wide as on the screen
  unsigned small = 0;    // pencil marks or candidates, bits 1..9, in a 3x3 layout over the cell
  unsigned struck = 0;   // those of them that a step removes
  unsigned clashes = 0;  // pencil marks that clash with a placed digit
  PatternSign sign = PatternSign::none;
  bool conflict_frame = false;  // a digit that breaks the rule, framed in its ink
};

struct GridDrawing {
  std::array<DrawnCell, 81> cells{};  // row by row
  QColor small_ink = Qt::black;
  std::vector<ChainLink> links;  // an advanced step's chain, over the candidates
};

// The playing grid in its screen colours, its digits at the grid's own size in points, with the
// pencil marks of empty cells and the frame of a red digit when asked.
GridDrawing playing_grid(const GameModel& game, double grid_points, bool with_marks,
                         bool conflict_sign);
// Digits in black on white (81 characters, anything but 1-9 an empty cell): a puzzle to solve on
// paper; or, with its clues given, its solution, the digits found in grey.
GridDrawing plain_grid(const std::string& digits, const std::string& clues = {});
// The candidate grid as a technique step found it: filled cells grey, its highlights in the
// candidate grid's colours, what it removes struck out.
GridDrawing candidate_grid(const JournalStep& step);

// Draws the grid into the square given, in the painter's own units: cells, thin cell lines,
// thick box lines and the frame, then the chain.
void draw_grid(QPainter& p, const QRectF& square, const GridDrawing& grid);

// Where candidate d of cell n (1..81) stands, in the painter's units.
using CandidatePoint = std::function<QPointF(int n, int d)>;
// A step's chain between its candidates: strong links solid, weak links dashed, what follows in
// a forcing chain or net as an arrow; each a gentle curve, so that links along one line stay
// apart.  `cell` is a cell's width in the painter's units.
void draw_chain(QPainter& p, const std::vector<ChainLink>& links, const CandidatePoint& at,
                double cell);
