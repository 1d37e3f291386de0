#include "io/booklet.h"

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
  return int((count + std::size_t(per_page) - 1) / std::size_t(per_page));
}

QString text(const Messages& m, Texte key) { return QString::fromStdString(m[key]); }

Slot solution_slot(int number, const BookletPuzzle& b, const Messages& m) {
  const SolveResult solved = smallest_completion(cells_of(b.puzzle));
  if (solved.status != SolveStatus::solved) {
    return {puzzle_label(number, b, m) + text(m, Texte::grille_sans_solution),
            plain_grid(b.puzzle)};
  }
  std::string digits;
  for (int v : solved.cells) digits += char('0' + v);
  return {text(m, Texte::solution_titre) + QStringLiteral(" %1").arg(number),
          plain_grid(digits, b.puzzle)};
}

// The slots of one page after another, `per_page` on each, with page numbers of the whole; a last
// page with fewer keeps the places of a full one.
void paint_pages(Paper& paper, const std::vector<Slot>& shown, int per_page, int total) {
  for (std::size_t from = 0; from < shown.size(); from += std::size_t(per_page)) {
    paper.start_page();
    const auto to = std::min(shown.size(), from + std::size_t(per_page));
    paint_slots(paper, {}, std::vector<Slot>(shown.begin() + long(from), shown.begin() + long(to)),
                std::size_t(per_page));
    paper.draw_footer(QStringLiteral("%1 / %2").arg(paper.page()).arg(total));
  }
}

}  // namespace

std::string rating_of(Rater& rater, const std::string& puzzle, Langue langue) {
  std::array<std::uint8_t, 81> grid{};
  const Cells cells = cells_of(puzzle);
  std::copy(cells.begin(), cells.end(), grid.begin());
  return rating_text(rater.rate(grid), langue);
}

QString puzzle_label(int number, const BookletPuzzle& puzzle, const Messages& m) {
  const QString label = text(m, Texte::grille_numero).arg(number);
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
  places = std::max(places, shown.size());
  const int cols = columns_for(places);
  const int rows = int((places + std::size_t(cols) - 1) / std::size_t(cols));
  const double w = a.width() / cols, h = a.height() / rows;
  const double label_height = kLabelPoints * 1.6;
  const double side = std::min(w - kGap, h - label_height - kGap);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const double x = a.left() + w * double(int(i) % cols) + (w - side) / 2;
    const double y = a.top() + h * double(int(i) / cols);
    p.setFont(paper_font(kLabelPoints, true));
    p.setPen(Qt::black);
    p.drawText(QRectF(x, y, side, label_height), Qt::AlignLeft | Qt::AlignVCenter, shown[i].label);
    draw_grid(p, QRectF(x, y + label_height, side, side), shown[i].grid);
  }
}

int booklet_page_count(std::size_t puzzles, const BookletOptions& options) {
  return pages_for(puzzles, options.per_page) +
         (options.solutions ? pages_for(puzzles, kSolutionsPerPage) : 0);
}

QByteArray booklet_pdf(const std::vector<BookletPuzzle>& puzzles, const BookletOptions& options) {
  Messages m;
  m.langage(options.langue);
  std::vector<Slot> grids, solutions;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    const int number = int(i) + 1;
    grids.push_back({puzzle_label(number, puzzles[i], m), plain_grid(puzzles[i].puzzle)});
    if (options.solutions) solutions.push_back(solution_slot(number, puzzles[i], m));
  }
  const int total = booklet_page_count(puzzles.size(), options);
  return pdf_document(text(m, Texte::recueil_titre), [&](Paper& paper) {
    paint_pages(paper, grids, options.per_page, total);
    paint_pages(paper, solutions, kSolutionsPerPage, total);
  });
}
