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
#include "ui/reason_shown.h"
#include "ui/sudoku.h"

namespace {

// Turns the game in partie_ into pictures and a walkthrough PDF, and newly generated puzzles into
// a printed sheet. Copying and saving a picture both start from shown_grid, then part ways: one
// goes to the clipboard, the other is encoded as file bytes. The printed sheet takes only the
// level and language from partie_ and builds its puzzles in local variables. Both file exports ask
// for a name first, treat an empty name as a cancel, and read an empty string from save_file as
// success.
constexpr int kMostNewPuzzles = 6;
constexpr qreal kDoubleResolution = 2;

QString phrase(const Messages& m, Texte key) { return QString::fromStdString(m[key]); }

// The name last chosen, with the suffix given.
QString offered_name(const QString& last, const QString& suffix) {
  // With no earlier name there is no folder or base name to offer. Otherwise only the last suffix
  // is replaced: "a/b.c.txt" with "png" gives "a/b.c.png".
  if (last.isEmpty()) return {};
  const QFileInfo info(last);
  return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + suffix);
}

}  // namespace

// The actions are created without text, and translate_paper_actions uses their pointers unchecked,
// so this must run before it.
void sudoku::build_paper_actions() {
  menu_grille->addSeparator();
  copier_image = menu_grille->addAction({}, this, [this] { copy_picture(1); });
  copier_image_double =
      menu_grille->addAction({}, this, [this] { copy_picture(kDoubleResolution); });
  enregistrer_image = menu_grille->addAction({}, this, [this] { save_picture(1); });
  enregistrer_image_double =
      menu_grille->addAction({}, this, [this] { save_picture(kDoubleResolution); });
  imprimer_nouvelles = menu_grille->addAction({}, this, [this] { print_new_puzzles(); });
}

void sudoku::translate_paper_actions() {
  const Messages& m = messages();
  copier_image->setText(phrase(m, Texte::menu_copier_image));
  copier_image_double->setText(phrase(m, Texte::menu_copier_image_double));
  enregistrer_image->setText(phrase(m, Texte::menu_enregistrer_image));
  enregistrer_image_double->setText(phrase(m, Texte::menu_enregistrer_image_double));
  imprimer_nouvelles->setText(phrase(m, Texte::menu_imprimer_nouvelles));
}

GridDrawing sudoku::shown_grid() const {
  return playing_grid(partie_, msf_model_->points(), true, msf_model_->highlights().conflict_sign);
}

// The ratio multiplies the screen's own: on a screen at 1.5, a ratio of 2 gives 3 device pixels
// per unit.
QImage sudoku::grid_picture(qreal ratio) const {
  return grid_image(shown_grid(), grid_size(), devicePixelRatioF() * ratio);
}

void sudoku::copy_picture(qreal ratio) { clipboard_.set_image(grid_picture(ratio)); }

void sudoku::save_picture(qreal ratio) {
  const QString name = dialogs_.save_file_name(phrase(messages(), Texte::filtre_images),
                                               offered_name(dernier_nom_, QStringLiteral("png")),
                                               QStringLiteral("png"));
  if (name.isEmpty()) return;
  // The suffix typed decides the format, whatever its case: "x.SVG" is SVG, and any other suffix,
  // or none, gets PNG bytes.
  const PictureFormat format =
      QFileInfo(name).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0
          ? PictureFormat::svg
          : PictureFormat::png;
  const QString why = save_file(
      name, grid_file_bytes(shown_grid(), grid_size(), devicePixelRatioF() * ratio, format));
  if (why.isEmpty()) return;
  // Passing both values to a single arg call keeps a "%2" inside the file name from being taken
  // for the second placeholder.
  message_box(
      phrase(messages(), Texte::image_non_enregistree).arg(name, reason_shown(why, messages())),
      Icone::critique);
}

void sudoku::print_new_puzzles() {
  const int level = partie_.num_niveau();
  const QString level_name = qtext(messages().niveau(level));
  const int count = dialogs_.number(phrase(messages(), Texte::combien_nouvelles).arg(level_name),
                                    titre, kMostNewPuzzles);
  if (count < 1) return;
  Rater rater;
  std::vector<Slot> sheet;
  for (int n = 1; n <= count; ++n) {
    SolutionGeneree solution;
    MasqueGenere masque;
    module1_.nouvelle_grille(level, solution, masque);
    BookletPuzzle puzzle;
    // Row by row, the masque picks the digits to print and the rest become dots, so cell (2, 1)
    // lands at index 9 of the 81 characters.
    for (int l = 1; l <= 9; ++l) {
      for (int c = 1; c <= 9; ++c) puzzle.puzzle += masque(l, c) ? char('0' + solution(l, c)) : '.';
    }
    // The rating is filled in before puzzle_label receives the puzzle, so the label can use it.
    puzzle.rating = rating_of(rater, puzzle.puzzle, partie_.langue());
    sheet.push_back({puzzle_label(n, puzzle, messages()), plain_grid(puzzle.puzzle)});
  }
  const QString heading = titre + QStringLiteral(" – ") + level_name;
  const auto paint = [&](QPagedPaintDevice& device) {
    Paper paper(device);
    if (!paper.ok()) return false;
    paper.start_page();
    paint_slots(paper, heading, sheet, sheet.size());
    return paper.finish();
  };
  const PrintResult result = imprimante_.print_document_chosen(titre, paint, this);
  // A cancelled print is the player's own choice and brings no message.
  if (result != PrintResult::printed && result != PrintResult::cancelled)
    dialogs_.message(print_failure_text(result, messages()), titre, Icone::exclamation,
                     Boutons::ok);
}

// The clues, or every digit of a grid that has none.
std::string sudoku::current_puzzle() const {
  std::string clues;
  bool any = false;
  for (int k = 0; k < 81; ++k) {
    // Cells count from 0 here, unlike the 1 to 9 of a generated grid: k = 40 is row 4, column 4.
    const CaseJeu& x = partie_.cell(k / 9, k % 9);
    any = any || (x.indice() && x.chiffre != 0);
    clues += x.indice() && x.chiffre != 0 ? char('0' + x.chiffre) : '.';
  }
  return any ? clues : partie_.grid();
}

void sudoku::export_walkthrough() {
  const HintWalk walk = walk_hints(current_puzzle());
  // An empty solution means there is nothing to demonstrate, so the player is told before being
  // asked for a file name.
  if (walk.solution.empty()) {
    message_box(phrase(messages(), Texte::demonstration_impossible), Icone::exclamation);
    return;
  }
  const QString name = dialogs_.save_file_name(phrase(messages(), Texte::filtre_pdf),
                                               offered_name(dernier_nom_, QStringLiteral("pdf")),
                                               QStringLiteral("pdf"));
  if (name.isEmpty()) return;
  Rater rater;
  const QByteArray pdf =
      walkthrough_pdf(walk, partie_.langue(), rating_of(rater, walk.puzzle, partie_.langue()));
  // An empty PDF never reaches save_file, so a failed drawing does not replace a file already
  // bearing that name; both failures share the message below.
  const QString why =
      pdf.isEmpty() ? phrase(messages(), Texte::document_non_dessine) : save_file(name, pdf);
  if (why.isEmpty()) return;
  message_box(phrase(messages(), Texte::demonstration_non_enregistree)
                  .arg(name, reason_shown(why, messages())),
              Icone::critique);
}
