// The playing grid as a picture (clipboard, PNG, SVG), a page of new puzzles of the level, and
// the walkthrough of the puzzle: all drawn by the one grid drawing of the printed page.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "engine/rater.h"
#include "io/booklet.h"
#include "io/grid_picture.h"
#include "io/hint_walk.h"
#include "io/paper.h"
#include "io/saved_file.h"
#include "io/walkthrough.h"
#include "ui/main_window.h"
#include "ui/reason_shown.h"

namespace {

// Turns the grid, freshly dealt puzzles or a walkthrough into pictures and pages. Pictures all
// start from shown_grid(), so the clipboard and a saved file get the same drawing, size and scale.
// New puzzles are dealt into local variables and not into game_, while the walkthrough takes its
// puzzle from game_ through current_puzzle(). Both saving commands end quietly on an empty name,
// and speak afterwards only when there is a reason for failure. The actions must be built before
// they are translated, since they are created without text.
constexpr int kMostNewPuzzles = 6;
constexpr qreal kDoubleResolution = 2;

QString phrase(const Messages& m, TextKey key) { return QString::fromStdString(m[key]); }

// The name last chosen, with the suffix given.
QString offered_name(const QString& last, const QString& suffix) {
  if (last.isEmpty()) return {};
  const QFileInfo info(last);
  // Only the last suffix is replaced: "games/grid.v2.txt" with "png" gives "games/grid.v2.png".
  return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + suffix);
}

}  // namespace

void MainWindow::build_paper_actions() {
  grid_menu->addSeparator();
  copy_picture_action = grid_menu->addAction({}, this, [this] { copy_picture(1); });
  copy_double_picture_action =
      grid_menu->addAction({}, this, [this] { copy_picture(kDoubleResolution); });
  save_picture_action = grid_menu->addAction({}, this, [this] { save_picture(1); });
  save_double_picture_action =
      grid_menu->addAction({}, this, [this] { save_picture(kDoubleResolution); });
  print_new_action = grid_menu->addAction({}, this, [this] { print_new_puzzles(); });
}

void MainWindow::translate_paper_actions() {
  const Messages& m = messages();
  copy_picture_action->setText(phrase(m, TextKey::menu_copy_picture));
  copy_double_picture_action->setText(phrase(m, TextKey::menu_copy_double_picture));
  save_picture_action->setText(phrase(m, TextKey::menu_save_picture));
  save_double_picture_action->setText(phrase(m, TextKey::menu_save_double_picture));
  print_new_action->setText(phrase(m, TextKey::menu_print_new_puzzles));
}

GridDrawing MainWindow::shown_grid() const {
  return playing_grid(game_, playing_model_->points(), true,
                      playing_model_->highlights().conflict_sign);
}

// The ratio multiplies the screen's own: on a screen of 1.5, the double picture is asked for at
// 1.5 * 2 = 3.
QImage MainWindow::grid_picture(qreal ratio) const {
  return grid_image(shown_grid(), grid_size(), devicePixelRatioF() * ratio);
}

void MainWindow::copy_picture(qreal ratio) { clipboard_.set_image(grid_picture(ratio)); }

void MainWindow::save_picture(qreal ratio) {
  const QString name = dialogs_.save_file_name(phrase(messages(), TextKey::picture_filter),
                                               offered_name(last_file_name_, QStringLiteral("png")),
                                               QStringLiteral("png"));
  if (name.isEmpty()) return;
  // The suffix of the chosen name decides, in either case of letters: "grid.SVG" is written as
  // SVG, and any other suffix, or none, as PNG.
  const PictureFormat format =
      QFileInfo(name).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0
          ? PictureFormat::svg
          : PictureFormat::png;
  const QString why = save_file(
      name, grid_file_bytes(shown_grid(), grid_size(), devicePixelRatioF() * ratio, format));
  if (why.isEmpty()) return;
  // Both texts go into one arg() call, so a "%2" inside the file name is not taken for the place
  // of the reason.
  message_box(
      phrase(messages(), TextKey::picture_not_saved).arg(name, reason_shown(why, messages())),
      MessageIcon::critical);
}

void MainWindow::print_new_puzzles() {
  const int level = game_.chosen_level();
  const QString level_name = qtext(messages().level_name(level));
  const int count = dialogs_.number(phrase(messages(), TextKey::how_many_new).arg(level_name),
                                    program_title, kMostNewPuzzles);
  if (count < 1) return;
  Rater rater;
  std::vector<Slot> sheet;
  for (int n = 1; n <= count; ++n) {
    GeneratedSolution solution;
    GeneratedMask mask;
    dealer_.new_puzzle(level, solution, mask);
    BookletPuzzle puzzle;
    // Rows and columns count from 1 here, and cells are appended row by row: row 2, column 1 lands
    // at index 9. A cell outside the mask becomes a dot, so the solution never reaches the sheet.
    for (int l = 1; l <= 9; ++l) {
      for (int c = 1; c <= 9; ++c) puzzle.puzzle += mask(l, c) ? char('0' + solution(l, c)) : '.';
    }
    // The rating needs the whole string, so it comes after both loops; one Rater serves the whole
    // sheet.
    puzzle.rating = rating_of(rater, puzzle.puzzle, game_.language());
    sheet.push_back({puzzle_label(n, puzzle, messages()), plain_grid(puzzle.puzzle)});
  }
  const QString heading = program_title + QStringLiteral(" – ") + level_name;
  // Captures by reference, so it must not outlive heading and sheet. Returning false reports a
  // device that could not be drawn on.
  const auto paint = [&](QPagedPaintDevice& device) {
    Paper paper(device);
    if (!paper.ok()) return false;
    paper.start_page();
    paint_slots(paper, heading, sheet, sheet.size());
    return paper.finish();
  };
  // Cancelling is the player's choice and gets no message; other results short of printed do.
  const PrintResult result = printer_.print_document_chosen(program_title, paint, this);
  if (result != PrintResult::printed && result != PrintResult::cancelled)
    dialogs_.message(print_failure_text(result, messages()), program_title,
                     MessageIcon::exclamation, MessageButtons::ok);
}

// The clues, or every digit of a grid that has none.
std::string MainWindow::current_puzzle() const {
  std::string clues;
  bool any = false;
  for (int k = 0; k < 81; ++k) {
    // cell() counts from 0, unlike the mask above: k = 40 is row 4, column 4.
    const GameCell& x = game_.cell(k / 9, k % 9);
    any = any || (x.clue() && x.digit != 0);
    clues += x.clue() && x.digit != 0 ? char('0' + x.digit) : '.';
  }
  // One clue is enough to leave the player's own digits out as dots. Without a clue the string
  // built is 81 dots, so the grid itself is used.
  return any ? clues : game_.grid();
}

void MainWindow::export_walkthrough() {
  // The walk comes before the file dialog, so a puzzle without a solution is refused before a name
  // is asked.
  const HintWalk walk = walk_hints(current_puzzle());
  if (walk.solution.empty()) {
    message_box(phrase(messages(), TextKey::walkthrough_impossible), MessageIcon::exclamation);
    return;
  }
  const QString name = dialogs_.save_file_name(phrase(messages(), TextKey::pdf_filter),
                                               offered_name(last_file_name_, QStringLiteral("pdf")),
                                               QStringLiteral("pdf"));
  if (name.isEmpty()) return;
  Rater rater;
  const QByteArray pdf =
      walkthrough_pdf(walk, game_.language(), rating_of(rater, walk.puzzle, game_.language()));
  // An empty PDF means the drawing failed: save_file() is then not called, and a file already at
  // that name is left as it was.
  const QString why =
      pdf.isEmpty() ? phrase(messages(), TextKey::document_not_drawn) : save_file(name, pdf);
  if (why.isEmpty()) return;
  message_box(
      phrase(messages(), TextKey::walkthrough_not_saved).arg(name, reason_shown(why, messages())),
      MessageIcon::critical);
}
