/*
 * Lays puzzles, and on request their solutions, out as numbered pages of a PDF. write_booklet asks
 * the source for the puzzles once for the grids and again for the solutions, handing each to a
 * PageFiller that holds no more than one page of slots. Both fillers share the same Paper, so the
 * page numbers run on from grids to solutions. The total in the footers is computed beforehand
 * from the count, which must therefore match what the source delivers.
 */
#include "io/booklet.h"

#include <QBuffer>
#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/rater.h"
#include "game/rating_text.h"
#include "io/paper.h"
#include "solver/solver.h"

namespace {

constexpr int kHeadingPoints = 14;
constexpr int kLabelPoints = 10;
constexpr double kGap = 18;

int columns_for(std::size_t shown) { return shown <= 2 ? 1 : 2; }

int pages_for(std::size_t count, int per_page) {
  // Rounds up, so 13 puzzles at 6 a page need (13 + 5) / 6 = 3 pages; per_page must be at least 1.
  return int((count + std::size_t(per_page) - 1) / std::size_t(per_page));
}

QString text(const Messages& m, TextKey key) { return QString::fromStdString(m[key]); }

Slot solution_slot(int number, const BookletPuzzle& b, const Messages& m) {
  const SolveResult solved = smallest_completion(cells_of(b.puzzle));
  // An unsolved puzzle still takes a slot, showing its own grid and a note, so that the later
  // numbers and the page count hold.
  if (solved.status != SolveStatus::solved) {
    return {puzzle_label(number, b, m) + text(m, TextKey::puzzle_without_solution),
            plain_grid(b.puzzle)};
  }
  std::string digits;
  for (int v : solved.cells) digits += char('0' + v);
  return {text(m, TextKey::solution_title) + QStringLiteral(" %1").arg(number),
          plain_grid(digits, b.puzzle)};
}

// Slots gathered into pages of `per_page`, each page drawn once full (the last one at `finish`,
// keeping the places of a full page), numbered out of the booklet's total.
class PageFiller {
 public:
  // The paper and the progress function are kept by reference and must outlive the filler.
  PageFiller(Paper& paper, int per_page, int total, const PageProgress& progress)
      : paper_(paper), per_page_(std::size_t(per_page)), total_(total), progress_(progress) {}
  void add(Slot slot) {
    shown_.push_back(std::move(slot));
    if (shown_.size() == per_page_) finish();
  }
  void finish() {
    // When the last page was exactly full, add has already drawn it, and the closing call must not
    // start a blank one.
    if (shown_.empty()) return;
    paper_.start_page();
    // Passing the full page's places keeps the grids of a part-filled last page as large as the
    // others.
    paint_slots(paper_, {}, shown_, per_page_);
    paper_.draw_footer(QStringLiteral("%1 / %2").arg(paper_.page()).arg(total_));
    shown_.clear();
    // The progress function may be empty, and calling an empty std::function throws.
    if (progress_) progress_(paper_.page(), total_);
  }

 private:
  Paper& paper_;
  std::size_t per_page_;
  int total_;
  const PageProgress& progress_;
  std::vector<Slot> shown_;
};

}  // namespace

std::string rating_of(Rater& rater, const std::string& puzzle, Language language) {
  std::array<std::uint8_t, 81> grid{};
  const Cells cells = cells_of(puzzle);
  std::copy(cells.begin(), cells.end(), grid.begin());
  return rating_text(rater.rate(grid), language);
}

QString puzzle_label(int number, const BookletPuzzle& puzzle, const Messages& m) {
  const QString label = text(m, TextKey::puzzle_number).arg(number);
  if (puzzle.rating.empty()) return label;
  return label + QStringLiteral(" – ") + QString::fromStdString(puzzle.rating);
}

void paint_slots(Paper& paper, const QString& heading, const std::vector<Slot>& shown,
                 std::size_t places) {
  if (shown.empty()) return;
  QPainter& p = paper.painter();
  QRectF a = paper.body();
  p.setPen(Qt::black);
  if (!heading.isEmpty()) {
    a.setTop(a.top() + draw_wrapped(p, a, heading, paper_font(kHeadingPoints, true)) + kGap);
  }
  // Never fewer places than slots, or the last grids would fall below the page.
  places = std::max(places, shown.size());
  const int cols = columns_for(places);
  // Five places make two columns and (5 + 1) / 2 = 3 rows.
  const int rows = int((places + std::size_t(cols) - 1) / std::size_t(cols));
  const double w = a.width() / cols, h = a.height() / rows;
  const double label_height = kLabelPoints * 1.6;
  // The grid is square, so the tighter direction decides: a place 250 wide and 240 high leaves
  // min(232, 206) = 206.
  const double side = std::min(w - kGap, h - label_height - kGap);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Slots fill row by row: with two columns, slot 3 goes to column 1 of row 1, both from 0. The
    // grid is centred across its place.
    const double x = a.left() + w * double(int(i) % cols) + (w - side) / 2;
    const double y = a.top() + h * double(int(i) / cols);
    p.setFont(paper_font(kLabelPoints, true));
    p.setPen(Qt::black);
    p.drawText(QRectF(x, y, side, label_height), Qt::AlignLeft | Qt::AlignVCenter, shown[i].label);
    draw_grid(p, QRectF(x, y + label_height, side, side), shown[i].grid);
  }
}

// Must agree with the pages the fillers draw: 13 puzzles at 4 a page are 4 pages, and their
// solutions at 6 a page are 3 more, 7 in all.
int booklet_page_count(std::size_t puzzles, const BookletOptions& options) {
  return pages_for(puzzles, options.per_page) +
         (options.solutions ? pages_for(puzzles, kSolutionsPerPage) : 0);
}

bool write_booklet(QIODevice& out, std::size_t count, const BookletSource& source,
                   const BookletOptions& options, const PageProgress& progress) {
  Messages m;
  m.set_language(options.language);
  const int total = booklet_page_count(count, options);
  // Kept apart from the drawing's own result, because the source can fail inside the callback
  // while the PDF itself is written.
  bool read = true;
  const bool drawn = write_pdf(out, text(m, TextKey::booklet_title), [&](Paper& paper) {
    PageFiller grids(paper, options.per_page, total, progress);
    int number = 0;
    read = source(true, [&](const BookletPuzzle& b) {
      grids.add({puzzle_label(++number, b, m), plain_grid(b.puzzle)});
    });
    grids.finish();
    // After a failed first reading the solutions are left out, and the result is false whatever
    // was drawn.
    if (!read || !options.solutions) return;
    PageFiller solutions(paper, kSolutionsPerPage, total, progress);
    // Numbering starts again so that each solution bears its puzzle's number, which needs the
    // source to keep the same order both times.
    number = 0;
    read = source(false,
                  [&](const BookletPuzzle& b) { solutions.add(solution_slot(++number, b, m)); });
    solutions.finish();
  });
  return drawn && read;
}

QByteArray booklet_pdf(const std::vector<BookletPuzzle>& puzzles, const BookletOptions& options) {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  // The flag for ratings is ignored here: the puzzles are in memory with whatever rating they
  // carry.
  const BookletSource source = [&puzzles](bool, const BookletTake& take) {
    for (const BookletPuzzle& b : puzzles) take(b);
    return true;
  };
  // A failure gives an empty array, not the part already written to the buffer.
  return write_booklet(bytes, puzzles.size(), source, options) ? bytes.data() : QByteArray();
}
