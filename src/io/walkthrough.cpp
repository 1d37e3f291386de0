/*
 * Turns a solved walk of hints into a PDF: a title page with the puzzle, the steps in order, then
 * the solution on a page of its own. Steps are queued and drawn a row at a time, since a row's
 * height is known only once its tallest text has been measured. One vertical position runs down
 * the page and is reset whenever a page starts, so each block makes room first and draws
 * afterwards.
 */
#include "io/walkthrough.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "game/messages.h"
#include "io/grid_drawing.h"
#include "io/paper.h"

namespace {

constexpr int kTitlePoints = 20;
constexpr int kTextPoints = 11;
constexpr int kLinePoints = 8;
constexpr double kGap = 14;
constexpr int kDiagramsPerRow = 2;
constexpr int kSinglesPerRow = 3;
constexpr double kDiagramSide = 230;
constexpr double kTitleGridSide = 340;

QString text(const Messages& m, TextKey key) { return QString::fromStdString(m[key]); }

// Lays the steps down the pages: a row of diagrams at a time, or of short lines, starting a
// page when the next row does not fit.  Each hint run lays the candidates anew, so a step found
// again in the next run comes back as a short line.
class StepLayout {
 public:
  StepLayout(Paper& paper, const Messages& m) : paper_(paper), p_(paper.painter()), m_(m) {}

  void start_page() {
    paper_.start_page();
    paper_.draw_footer(QString::number(paper_.page()));
    started_ = true;
    y_ = paper_.body().top();
  }

  // At most one of the two queues holds anything between calls: a step of one kind first draws
  // what waits of the other, which keeps the steps in order. Two singles followed by a diagram
  // give a short row of two lines, then the diagram's row.
  void add(const JournalStep& step, const QString& line) {
    const bool single = step.kind == JournalStep::Kind::single;
    if (single || step.repeat) {
      flush_diagrams();
      singles_.push_back(single ? line : text(m_, TextKey::step_again) + line);
      if (int(singles_.size()) == kSinglesPerRow) flush_singles();
    } else {
      flush_singles();
      diagrams_.push_back({line, candidate_grid(step)});
      if (int(diagrams_.size()) == kDiagramsPerRow) flush_diagrams();
    }
  }

  // Flushed first, so that the paragraph lands below the steps added before it. The height is
  // measured with the width and font used for drawing, otherwise the room made would not match.
  void add_paragraph(const QString& line) {
    flush();
    const QRectF a = paper_.body();
    const QFont font = paper_font(kTextPoints);
    make_room(wrapped_height(p_, a.width(), line, font));
    y_ += draw_wrapped(p_, QRectF(a.left(), y_, a.width(), 0), line, font) + kGap;
  }

  void flush() {
    flush_diagrams();
    flush_singles();
  }

 private:
  struct Diagram {
    QString line;
    GridDrawing grid;
  };

  // The gaps lie only between columns: a body 500 wide gives two columns of (500 - 14) / 2 = 243.
  double column_width(int columns) const {
    return (paper_.body().width() - kGap * (columns - 1)) / columns;
  }
  double column_left(int i, int columns) const {
    return paper_.body().left() + i * (column_width(columns) + kGap);
  }

  // The first row starts the steps' first page.
  void make_room(double height) {
    // The test against the top keeps a row taller than the body from leaving an empty page behind:
    // it is drawn from the top of the page, though it runs past the bottom.
    if (!started_ || (y_ + height > paper_.body().bottom() && y_ > paper_.body().top()))
      start_page();
  }

  void flush_diagrams() {
    if (diagrams_.empty()) return;
    // The width is that of a full row even when one diagram waits, so a lone last diagram stays in
    // the left column at its usual size.
    const double w = column_width(kDiagramsPerRow), side = std::min(w, kDiagramSide);
    const QFont font = paper_font(kLinePoints);
    double text_height = 0;
    for (const Diagram& d : diagrams_)
      text_height = std::max(text_height, wrapped_height(p_, side, d.line, font));
    // Must come before y_ is used below, as a new page changes it.
    make_room(side + kGap / 2 + text_height);
    for (std::size_t i = 0; i < diagrams_.size(); ++i) {
      // Centres the diagram in its column: with a column of 243 and a side of 230 it moves in by
      // 6.5.
      const double x = column_left(int(i), kDiagramsPerRow) + (w - side) / 2;
      draw_grid(p_, QRectF(x, y_, side, side), diagrams_[i].grid);
      p_.setPen(Qt::black);
      draw_wrapped(p_, QRectF(x, y_ + side + kGap / 2, side, 0), diagrams_[i].line, font);
    }
    // The tallest text sets the step for the whole row: with 20 of text, 230 + 7 + 20 + 14 = 271.
    y_ += side + kGap / 2 + text_height + kGap;
    diagrams_.clear();
  }

  void flush_singles() {
    if (singles_.empty()) return;
    const double w = column_width(kSinglesPerRow);
    const QFont font = paper_font(kLinePoints);
    double height = 0;
    for (const QString& line : singles_)
      height = std::max(height, wrapped_height(p_, w, line, font));
    make_room(height);
    p_.setPen(Qt::black);
    for (std::size_t i = 0; i < singles_.size(); ++i)
      draw_wrapped(p_, QRectF(column_left(int(i), kSinglesPerRow), y_, w, 0), singles_[i], font);
    // A smaller gap than after diagrams, 4 instead of 14, keeps rows of short lines together.
    y_ += height + kLinePoints / 2.0;
    singles_.clear();
  }

  Paper& paper_;
  QPainter& p_;
  const Messages& m_;
  // Stays false until the first row is drawn, so a layout given nothing to draw adds no page.
  bool started_ = false;
  double y_ = 0;
  std::vector<Diagram> diagrams_;
  std::vector<QString> singles_;
};

QString techniques_line(const HintWalk& walk, Language language, const Messages& m) {
  const std::vector<std::string> names = walk.techniques();
  // No names on a completed walk means singles were enough; on a walk that ended otherwise that
  // would be a false claim, so the line is left empty.
  if (names.empty()) return walk.end == HintEnd::completed ? text(m, TextKey::singles_only) : "";
  QStringList shown;
  for (const std::string& name : names)
    shown << QString::fromStdString(technique_name(name, language));
  return text(m, TextKey::techniques_needed) + shown.join(QStringLiteral(", "));
}

// A new page with a title and a grid centred under it; what is left of the page below the grid.
QRectF titled_grid_page(Paper& paper, TextKey title, const Messages& m, const GridDrawing& grid) {
  paper.start_page();
  QPainter& p = paper.painter();
  QRectF a = paper.area();
  p.setPen(Qt::black);
  // The drawn height is added to the top, so a title that wraps to several lines pushes the grid
  // down.
  a.setTop(a.top() + draw_wrapped(p, a, text(m, title), paper_font(kTitlePoints, true)) + kGap);
  const double side = std::min(kTitleGridSide, a.width());
  draw_grid(p, QRectF(a.left() + (a.width() - side) / 2, a.top(), side, side), grid);
  a.setTop(a.top() + side + 2 * kGap);
  return a;
}

void paint_title_page(Paper& paper, const HintWalk& walk, Language language,
                      const std::string& rating, const Messages& m) {
  QRectF a = titled_grid_page(paper, TextKey::walkthrough_title, m, plain_grid(walk.puzzle));
  QPainter& p = paper.painter();
  const QFont font = paper_font(kTextPoints);
  if (!rating.empty()) {
    a.setTop(a.top() + draw_wrapped(p, a, QString::fromStdString(rating), font) + kGap / 2);
  }
  draw_wrapped(p, a, techniques_line(walk, language, m), font);
}

void paint_solution_page(Paper& paper, const HintWalk& walk, const Messages& m) {
  const QRectF a =
      titled_grid_page(paper, TextKey::solution_title, m, plain_grid(walk.solution, walk.puzzle));
  // The note is drawn only when the puzzle has several solutions, in the space left under the
  // grid.
  if (!walk.several) return;
  draw_wrapped(paper.painter(), a, text(m, TextKey::several_solutions), paper_font(kTextPoints));
}

}  // namespace

QByteArray walkthrough_pdf(const HintWalk& walk, Language language, const std::string& rating) {
  Messages m;
  m.set_language(language);
  return pdf_document(text(m, TextKey::walkthrough_title), [&](Paper& paper) {
    paint_title_page(paper, walk, language, rating, m);
    StepLayout steps(paper, m);
    for (const JournalStep& step : walk.steps)
      steps.add(step, QString::fromStdString(journal_line(step, m, language)));
    // A completed walk gets no closing paragraph; any other ending says why the hints stopped,
    // with a contradiction told apart from running out of techniques.
    if (is_contradiction(walk.end)) {
      steps.add_paragraph(text(m, TextKey::hints_stop_no_candidate));
    } else if (walk.end != HintEnd::completed) {
      steps.add_paragraph(text(m, TextKey::hints_stop_no_technique));
    }
    // Draws a last row that is not full. It has to come before the solution page, which starts a
    // new page without the layout knowing, and nothing else would draw what is still queued. After
    // a paragraph the queues are already empty and this does nothing.
    steps.flush();
    paint_solution_page(paper, walk, m);
  });
}
