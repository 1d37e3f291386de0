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
#include "ui/sudoku.h"

namespace {

constexpr int kMostNewPuzzles = 6;
constexpr qreal kDoubleResolution = 2;

struct PaperTexts {
  const char *picture, *copy, *copy_double, *save, *save_double, *print_new, *how_many, *not_saved,
      *no_solution, *walkthrough_not_saved, *not_drawn;
};
constexpr PaperTexts kFrench{
    "Image de la grille",
    "Copier l'image",
    "Copier l'image en double résolution",
    "Enregistrer l'image…",
    "Enregistrer l'image en double résolution…",
    "Imprimer des grilles nouvelles du niveau…",
    "Combien de grilles nouvelles du niveau %1 imprimer sur la page ?",
    "L'image n'a pas pu être enregistrée dans « %1 » : %2",
    "La grille n'a pas de solution : il n'y a pas de démonstration à exporter.",
    "La démonstration n'a pas pu être enregistrée dans « %1 » : %2",
    "le document n'a pas pu être dessiné"};
constexpr PaperTexts kEnglish{"Picture of the grid",
                              "Copy the picture",
                              "Copy the picture at double resolution",
                              "Save the picture…",
                              "Save the picture at double resolution…",
                              "Print new puzzles of the level…",
                              "How many new %1 puzzles to print on the page?",
                              "The picture could not be saved to \"%1\": %2",
                              "The puzzle has no solution: there is no walkthrough to export.",
                              "The walkthrough could not be saved to \"%1\": %2",
                              "the document could not be drawn"};

const QString kPictureFilter = QStringLiteral("PNG images (*.png);;SVG images (*.svg)");
const QString kPdfFilter = QStringLiteral("PDF documents (*.pdf)");

QString u8(const char* text) { return QString::fromUtf8(text); }

// The name last chosen, with the suffix given.
QString offered_name(const QString& last, const QString& suffix) {
  if (last.isEmpty()) return {};
  const QFileInfo info(last);
  return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + suffix);
}

}  // namespace

void sudoku::build_paper_actions() {
  menu_grille->addSeparator();
  menu_image = menu_grille->addMenu(QString());
  copier_image = menu_image->addAction({}, this, [this] { copy_picture(1); });
  copier_image_double =
      menu_image->addAction({}, this, [this] { copy_picture(kDoubleResolution); });
  enregistrer_image = menu_image->addAction({}, this, [this] { save_picture(1); });
  enregistrer_image_double =
      menu_image->addAction({}, this, [this] { save_picture(kDoubleResolution); });
  imprimer_nouvelles = menu_grille->addAction({}, this, [this] { print_new_puzzles(); });
}

void sudoku::translate_paper_actions(bool french) {
  const PaperTexts& t = french ? kFrench : kEnglish;
  menu_image->setTitle(u8(t.picture));
  copier_image->setText(u8(t.copy));
  copier_image_double->setText(u8(t.copy_double));
  enregistrer_image->setText(u8(t.save));
  enregistrer_image_double->setText(u8(t.save_double));
  imprimer_nouvelles->setText(u8(t.print_new));
}

GridDrawing sudoku::shown_grid() const {
  return playing_grid(partie_, msf_model_->grid_font().pointSizeF(), true);
}

QImage sudoku::grid_picture(qreal ratio) const {
  return grid_image(shown_grid(), MSF->size(), devicePixelRatioF() * ratio);
}

void sudoku::copy_picture(qreal ratio) { clipboard_.set_image(grid_picture(ratio)); }

void sudoku::save_picture(qreal ratio) {
  const QString name = dialogs_.save_file_name(
      kPictureFilter, offered_name(dernier_nom_, QStringLiteral("png")), QStringLiteral("png"));
  if (name.isEmpty()) return;
  const PictureFormat format =
      QFileInfo(name).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0
          ? PictureFormat::svg
          : PictureFormat::png;
  const QString why = save_whole_file(
      name, grid_file_bytes(shown_grid(), MSF->size(), devicePixelRatioF() * ratio, format));
  if (why.isEmpty()) return;
  const PaperTexts& t = langue() == Langue::fr ? kFrench : kEnglish;
  message_box(u8(t.not_saved).arg(name, why), Icone::critique);
}

void sudoku::print_new_puzzles() {
  const PaperTexts& t = langue() == Langue::fr ? kFrench : kEnglish;
  const int level = partie_.num_niveau();
  const QString level_name = qtext(messages().niveau(level));
  const int count = dialogs_.number(u8(t.how_many).arg(level_name), titre, kMostNewPuzzles);
  if (count < 1) return;
  Rater rater;
  std::vector<Slot> sheet;
  for (int n = 1; n <= count; ++n) {
    SolutionGeneree solution;
    MasqueGenere masque;
    module1_.nouvelle_grille(level, solution, masque);
    BookletPuzzle puzzle;
    for (int l = 1; l <= 9; ++l) {
      for (int c = 1; c <= 9; ++c) puzzle.puzzle += masque(l, c) ? char('0' + solution(l, c)) : '.';
    }
    puzzle.rating = rating_of(rater, puzzle.puzzle, partie_.langue());
    sheet.push_back({puzzle_label(n, puzzle, partie_.langue()), plain_grid(puzzle.puzzle)});
  }
  const QString heading = titre + QStringLiteral(" – ") + level_name;
  const PrintResult result = imprimante_.print_document(titre, [&](QPagedPaintDevice& device) {
    Paper paper(device);
    if (!paper.ok()) return false;
    paper.start_page();
    paint_slots(paper, heading, sheet);
    return paper.finish();
  });
  if (result != PrintResult::printed)
    dialogs_.message(print_failure_text(result, messages()), titre, Icone::exclamation, Boutons::ok);
}

// The clues, or every digit of a grid that has none.
std::string sudoku::current_puzzle() const {
  std::string clues;
  bool any = false;
  for (int k = 0; k < 81; ++k) {
    const CaseJeu& x = partie_.cell(k / 9, k % 9);
    any = any || (x.indice() && x.chiffre != 0);
    clues += x.indice() && x.chiffre != 0 ? char('0' + x.chiffre) : '.';
  }
  return any ? clues : partie_.grid();
}

void sudoku::export_walkthrough() {
  const PaperTexts& t = langue() == Langue::fr ? kFrench : kEnglish;
  const HintWalk walk = walk_hints(current_puzzle());
  if (walk.solution.empty()) {
    message_box(u8(t.no_solution), Icone::exclamation);
    return;
  }
  const QString name = dialogs_.save_file_name(
      kPdfFilter, offered_name(dernier_nom_, QStringLiteral("pdf")), QStringLiteral("pdf"));
  if (name.isEmpty()) return;
  Rater rater;
  const QByteArray pdf =
      walkthrough_pdf(walk, partie_.langue(), rating_of(rater, walk.puzzle, partie_.langue()));
  const QString why = pdf.isEmpty() ? u8(t.not_drawn) : save_whole_file(name, pdf);
  if (why.isEmpty()) return;
  message_box(u8(t.walkthrough_not_saved).arg(name, why), Icone::critique);
}
