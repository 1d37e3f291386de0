/*
 * Builds descriptions of a grid and paints them. The three builders fill a GridDrawing from a
 * running game, from plain digit strings or from a journal step, without touching a painter.
 * draw_grid then paints such a description in fixed units of 900 by 900, scaled to the square
 * asked for: cells first, then the lines over their backgrounds, and the chain on top. draw_chain
 * depends only on a function that places candidates and on a cell width, so it also serves callers
 * with other layouts.
 */
#include "io/grid_drawing.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "game/highlights.h"

namespace {

// The grid is drawn in units of a hundredth of a cell, then scaled to the square asked for.
constexpr double kCell = 100;
constexpr double kGrid = 9 * kCell;
constexpr double kCellPoints = 39;  // a cell on the screen: 780 twips
constexpr double kThinLine = 2;     // one screen pixel of a 52-pixel cell
constexpr double kBoxLine = 6;
constexpr double kSignLine = 4;
constexpr double kSignInset = 6;
constexpr double kConflictLine = 5;  // a twentieth of the cell
constexpr double kSmallShare = 0.25;  // small digits: a quarter of the cell, as on the screen

constexpr double kFilledCandidatePoints = 20;
constexpr double kHintedPoints = 20;
constexpr double kPaperPoints = 26;  // on paper, digits larger than the screen's, to write beside
constexpr double kFoundPoints = 24;

const QColor kThinColour(160, 160, 160);
const QColor kMarkInk(40, 40, 150);  // the screen's pencil marks: dark on every clue colour
const QColor kFoundInk(90, 90, 90);

PatternSign sign_of(int code) {
  if (code == code_light_green) return PatternSign::frame;
  return code == code_yellow ? PatternSign::dashed_frame : PatternSign::none;
}

// The size is in grid units and set in pixels, so the painter's scale alone decides the final
// size. The lower bound of 1 is needed because Qt refuses a pixel size of 0.
QFont font_of(double units, bool bold = false) {
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, int(units + 0.5)));
  f.setBold(bold);
  return f;
}

// Digit d in its place of a 3x3 layout over the cell, 1 top left to 9 bottom right; a struck
// digit has a stroke through it.
void draw_small(QPainter& p, const QRectF& r, const DrawnCell& x, const QColor& ink) {
  p.setFont(font_of(kCell * kSmallShare));
  const double w = r.width() / 3, h = r.height() / 3;
  for (int d = 1; d <= 9; ++d) {
    const unsigned bit = 1u << d;
    if (!(x.small & bit)) continue;
    // Digit 6 gives column 5 % 3 = 2 and row 5 / 3 = 1: right, in the middle row.
    const QRectF place(r.left() + w * ((d - 1) % 3), r.top() + h * ((d - 1) / 3), w, h);
    p.setPen(x.clashes & bit ? QColor(Qt::red) : ink);
    p.drawText(place, Qt::AlignCenter, QString::number(d));
    if (!(x.struck & bit)) continue;
    p.setPen(QPen(Qt::black, kThinLine * 1.5));
    // A fifth of the place is left free on each side, so strokes of neighbouring digits do not
    // touch.
    const QRectF mark = place.adjusted(w / 5, h / 5, -w / 5, -h / 5);
    p.drawLine(mark.bottomLeft(), mark.topRight());
  }
}

// Two thirds of the cell, centred, as on the screen.
void draw_conflict_frame(QPainter& p, const QRectF& r, const QColor& ink) {
  const double side = r.height() * 2 / 3;
  QRectF box(0, 0, side, side);
  box.moveCenter(r.center());
  p.setPen(QPen(ink, kConflictLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(box);
}

void draw_sign(QPainter& p, const QRectF& r, PatternSign sign) {
  if (sign == PatternSign::none) return;
  QPen pen(Qt::black, kSignLine, sign == PatternSign::frame ? Qt::SolidLine : Qt::DashLine);
  p.setPen(pen);
  // The sign is drawn after the digit, so a brush left on the painter would fill the frame and
  // cover it.
  p.setBrush(Qt::NoBrush);
  // The line's middle runs 6 units inside the edge and the pen is 4 wide, so it covers 4 to 8
  // units, clear of the 3 that an inner box line takes from the cell.
  p.drawRect(r.adjusted(kSignInset, kSignInset, -kSignInset, -kSignInset));
}

void draw_cell(QPainter& p, const QRectF& r, const DrawnCell& x, const QColor& small_ink) {
  p.fillRect(r, x.background);
  if (x.digit != 0) {
    // Points refer to a cell of 39 points: a size of 20 gives 20 / 39 * 100 = 51 units.
    p.setFont(font_of(x.points / kCellPoints * kCell));
    p.setPen(x.ink);
    p.drawText(r, Qt::AlignCenter, QString::number(x.digit));
    if (x.conflict_frame) draw_conflict_frame(p, r, x.ink);
  } else {
    draw_small(p, r, x, small_ink);
  }
  draw_sign(p, r, x.sign);
}

void draw_lines(QPainter& p) {
  p.setPen(QPen(kThinColour, kThinLine));
  for (int k = 1; k < 9; ++k) {
    // Every third line is a box line, drawn below with the thicker pen.
    if (k % 3 == 0) continue;
    p.drawLine(QLineF(k * kCell, 0, k * kCell, kGrid));
    p.drawLine(QLineF(0, k * kCell, kGrid, k * kCell));
  }
  p.setPen(QPen(Qt::black, kBoxLine, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  for (int k = 1; k <= 2; ++k) {
    p.drawLine(QLineF(3 * k * kCell, 0, 3 * k * kCell, kGrid));
    p.drawLine(QLineF(0, 3 * k * kCell, kGrid, 3 * k * kCell));
  }
  p.setBrush(Qt::NoBrush);
  // Inside the grid's square, so that a picture cut to the square keeps the whole outer line.
  const double half = kBoxLine / 2;
  p.drawRect(QRectF(half, half, kGrid - kBoxLine, kGrid - kBoxLine));
}

bool is_digit(char ch) { return ch >= '1' && ch <= '9'; }

}  // namespace

QColor ink_colour(Ink ink) {
  switch (ink) {
    case Ink::green:
      return qcolour(rgb::green);
    case Ink::red:
      return qcolour(rgb::red);
    default:
      return Qt::black;
  }
}

QColor highlight_colour(int code) {
  switch (code) {
    case code_magenta:
      return qcolour(rgb::magenta);
    case code_light_green:
      return qcolour(rgb::light_green);
    case code_light_grey:
      return qcolour(rgb::light_grey);
    case code_yellow:
      return qcolour(rgb::yellow);
    default:
      return Qt::white;
  }
}

GridDrawing playing_grid(const GameModel& game, double grid_points, bool with_marks,
                         bool conflict_sign) {
  GridDrawing g;
  g.small_ink = kMarkInk;
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) {
      const GameCell& c = game.cell(row, col);
      DrawnCell& x = g.cells[std::size_t(row * 9 + col)];
      x.digit = c.digit;
      x.background = c.on_clue_colour() ? qcolour(game.clue_colour()) : QColor(Qt::white);
      x.ink = ink_colour(c.ink);
      x.points = c.type_size == TypeSize::hint ? kHintedPoints : grid_points;
      x.conflict_frame = cell_light(game, row, col, {false, false, conflict_sign}).conflict_sign;
      // Marks can be kept under a digit; they are passed on only for an empty cell.
      if (with_marks && c.digit == 0) {
        x.small = c.marks;
        x.clashes = game.clashing_marks(row, col);
      }
    }
  }
  return g;
}

// Characters past the 81st are ignored and a short text leaves the remaining cells empty. Without
// clues each digit is black at 26 points; with them, a digit whose place in `clues` holds no digit
// counts as found and turns grey at 24.
GridDrawing plain_grid(const std::string& digits, const std::string& clues) {
  GridDrawing g;
  for (std::size_t k = 0; k < 81 && k < digits.size(); ++k) {
    DrawnCell& x = g.cells[k];
    x.digit = is_digit(digits[k]) ? digits[k] - '0' : 0;
    const bool clue = k < clues.size() && is_digit(clues[k]);
    const bool found = !clues.empty() && !clue;
    x.points = found ? kFoundPoints : kPaperPoints;
    x.ink = found ? kFoundInk : QColor(Qt::black);
  }
  return g;
}

GridDrawing candidate_grid(const JournalStep& step) {
  GridDrawing g;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      // Step coordinates count from 1, the cells from 0: row 2, column 3 is index 1 * 9 + 2 = 11.
      DrawnCell& x = g.cells[std::size_t((l - 1) * 9 + c - 1)];
      x.digit = step.before(l, c, digit_plane);
      x.points = kFilledCandidatePoints;
      if (x.digit != 0) {
        x.background = highlight_colour(code_light_grey);
      } else {
        x.small = step.before.flags(l, c);
      }
    }
  }
  // Runs after the loop above, so a highlight replaces the grey of a filled cell; if a cell is
  // listed twice, its last entry decides both colour and sign.
  for (const PaintedCell& h : step_highlights(step)) {
    DrawnCell& x = g.cells[std::size_t((h.l - 1) * 9 + h.c - 1)];
    x.background = highlight_colour(h.code);
    x.sign = sign_of(h.code);
  }
  // The stroke appears only where the candidate is also in `small`, because draw_small skips the
  // other digits.
  for (const Removal& r : step.removed)
    g.cells[std::size_t((r.l - 1) * 9 + r.c - 1)].struck |= 1u << r.k;
  if (step.advanced) g.links = step.advanced_step.links;
  return g;
}

void draw_grid(QPainter& p, const QRectF& square, const GridDrawing& grid) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.translate(square.topLeft());
  // Width and height are scaled separately, so a rectangle that is not square stretches the grid.
  p.scale(square.width() / kGrid, square.height() / kGrid);
  for (int k = 0; k < 81; ++k) {
    const QRectF r((k % 9) * kCell, (k / 9) * kCell, kCell, kCell);
    draw_cell(p, r, grid.cells[std::size_t(k)], grid.small_ink);
  }
  draw_lines(p);
  // The centre of a candidate in grid units, matching the layout of draw_small. Cell 11 is the
  // second of the second row, so its candidate 6 stands at x = 100 + 100 * 2.5 / 3 = 183.3 and y =
  // 100 + 100 * 1.5 / 3 = 150.
  const CandidatePoint small_place = [](int n, int d) {
    const QRectF r(((n - 1) % 9) * kCell, ((n - 1) / 9) * kCell, kCell, kCell);
    return QPointF(r.left() + r.width() * ((d - 1) % 3 + 0.5) / 3,
                   r.top() + r.height() * ((d - 1) / 3 + 0.5) / 3);
  };
  draw_chain(p, grid.links, small_place, kCell);
  p.restore();
}

namespace {

const QColor kChainInk(200, 70, 0);

// The middle of a group's candidates.
QPointF end_point(const CellSet& cells, int d, const CandidatePoint& at) {
  QPointF sum;
  int count = 0;
  cells.for_each([&](int n) {
    sum += at(n, d);
    ++count;
  });
  // An empty set gives the point (0, 0) instead of a division by zero.
  return count == 0 ? sum : sum / count;
}

void draw_arrow_head(QPainter& p, const QPointF& tip, const QPointF& from, double size) {
  // Both strokes start at the tip and run back towards `from`, turned 25 degrees to either side.
  const QLineF back(tip, from);
  QLineF left = back, right = back;
  left.setLength(size);
  right.setLength(size);
  left.setAngle(back.angle() + 25);
  right.setAngle(back.angle() - 25);
  p.drawLine(left);
  p.drawLine(right);
}

}  // namespace

void draw_chain(QPainter& p, const std::vector<ChainLink>& links, const CandidatePoint& at,
                double cell) {
  if (links.empty()) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  const double margin = cell / 7;  // leaves the candidates at both ends readable
  for (const ChainLink& l : links) {
    QLineF line(end_point(l.from, l.from_digit, at), end_point(l.to, l.to_digit, at));
    // With less than two margins between the ends, start and end would swap places. For a cell of
    // 100 the margins take 28.6, so neighbouring candidates of one cell, 33.3 apart, still get a
    // short line.
    if (line.length() < 2 * margin) continue;
    const QPointF start = line.pointAt(margin / line.length());
    const QPointF end = line.pointAt(1 - margin / line.length());
    QLineF normal = QLineF(start, end).normalVector();
    // The control point lies 12 % of the length to the side, at most 0.35 of a cell. In a cell of
    // 100, a line of 200 gets 24, and the cap of 35 takes over from about 292. The curve itself
    // moves away by half of that.
    normal.setLength(std::min(0.12 * normal.length(), 0.35 * cell));
    const QPointF bend = (start + end) / 2 + (normal.p2() - normal.p1());
    QPen pen(kChainInk, cell / 22);
    pen.setCapStyle(Qt::RoundCap);
    if (l.kind == ChainLink::Kind::weak) pen.setDashPattern({3, 3});
    p.setPen(pen);
    QPainterPath path(start);
    path.quadTo(bend, end);
    p.drawPath(path);
    if (l.kind == ChainLink::Kind::implies) {
      pen.setDashPattern({});
      p.setPen(pen);
      // A quadratic curve reaches its end along the line from its control point, so the head is
      // aligned to `bend`, not to `start`.
      draw_arrow_head(p, end, bend, cell / 6);
    }
  }
  p.restore();
}
