/*
 * Checks the window's picture and PDF output by reading back what it produced. Pictures come from
 * the test clipboard or from a file in a temporary folder, and their pixels are compared with the
 * grid on screen; an SVG is rendered to an image first. PDF files go through pdfinfo and
 * pdftotext, which have to be installed, and are judged by page count and text. The dialogs and
 * the printer give the answers a test has set and record what they were asked, so the answers must
 * be set before the command is triggered.
 */
#include <QBuffer>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <memory>

#include "io/saved_file.h"
#include "pdf_tools.h"
#include "window_fixture.h"

namespace {

// Row 1 starts with the clue 4, then an empty cell marked 8, a digit it does not clash with.
class PictureTest : public NewbieGameTest {
 protected:
  QTemporaryDir dir;

  void SetUp() override {
    NewbieGameTest::SetUp();
    GameCell marked;
    marked.marks = 1u << 8;
    set_cells(w, {{{0, 1}, marked}});
  }
};

enum class Taken { copied, png, svg };

struct PictureCase {
  const char* name;
  Taken taken;
  bool twice;
};

// SVG has no action of its own: it goes through the same save action as PNG, and the suffix of the
// file name decides.
const PictureCase kPictures[] = {
    {"copied", Taken::copied, false}, {"copied, twice", Taken::copied, true},
    {"PNG", Taken::png, false},       {"PNG, twice", Taken::png, true},
    {"SVG", Taken::svg, false},
};

// Draws the file at the size of the expected picture, so that the same pixel checks serve for SVG.
// White is laid first because a new QImage holds undefined pixels.
QImage rendered_svg(const QString& path, QSize size) {
  QSvgRenderer svg(path);
  EXPECT_TRUE(svg.isValid());
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  svg.render(&p);
  return image;
}

// Whether a pixel of the area has the marks' dark blue ink, or the digits' black.
bool inked(const QImage& image, QRect area, bool blue) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Light pixels are ground, not ink. Among the dark ones blue has to exceed red by more than
      // 40: (0, 0, 128) counts as blue, (0, 0, 0) as black.
      if (c.lightness() > 120) continue;
      if (blue == (c.blue() > c.red() + 40)) return true;
    }
  }
  return false;
}

TEST_F(PictureTest, Picture_ShowsTheClueAndTheMarkAsTheScreenDoes) {
  for (const PictureCase& k : kPictures) {
    SCOPED_TRACE(k.name);
    const int ratio = k.twice ? 2 : 1;
    const QSize size = w.controls().playing_view->size() * ratio;
    QImage image;
    if (k.taken == Taken::copied) {
      (k.twice ? w.controls().copy_double_picture_action : w.controls().copy_picture_action)
          ->trigger();
      image = clipboard.image;
    } else {
      dialogs.file_name = dir.filePath(k.taken == Taken::svg ? "grid.svg" : "grid.png");
      (k.twice ? w.controls().save_double_picture_action : w.controls().save_picture_action)
          ->trigger();
      EXPECT_EQ(dialogs.suffix, QStringLiteral("png"));
      image =
          k.taken == Taken::svg ? rendered_svg(dialogs.file_name, size) : QImage(dialogs.file_name);
    }
    ASSERT_EQ(image.size(), size);
    // In a cell the marks lie three by three: 8 is in the last row, middle column, so its area
    // starts one third across and two thirds down. With a cell of 40 pixels, third is 13 and the
    // mark is sought from (53, 26).
    const int cell = size.width() / 9, third = cell / 3;
    EXPECT_EQ(image.pixelColor(cell / 8, cell / 8), w.controls().playing_view->background(0, 0));
    EXPECT_EQ(image.pixelColor(cell + cell / 8, cell / 8), QColor(Qt::white));
    EXPECT_TRUE(inked(image, {cell / 4, cell / 4, cell / 2, cell / 2}, false));  // the clue 4
    EXPECT_TRUE(inked(image, {cell + third, 2 * third, third, third}, true));    // the mark 8
    EXPECT_FALSE(inked(image, {cell + 2, 4, third - 4, third - 4}, true));       // no mark 1
    // The outer line is as thick as the box lines, not cut in half by the picture's edge.
    const auto black_across = [&image, cell](int from) {
      // Counts dark pixels along the middle of row 1 over a quarter of a cell. The outer line is
      // counted from the picture's edge, the box line after column 3 from an eighth of a cell
      // before it, so that both its sides fall inside.
      int n = 0;
      for (int x = from; x < from + cell / 4; ++x)
        n += image.pixelColor(x, cell / 2).lightness() < 60;
      return n;
    };
    EXPECT_NEAR(black_across(0), black_across(3 * cell - cell / 8), 1);
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

// The file types offered and the system's reason are said in the window's language.
TEST_F(PictureTest, SavingAPicture_Failed_TellsWhyAndKeepsNothingHalfWritten) {
  dialogs.file_name = dir.filePath(QStringLiteral("missing/grid.png"));
  w.controls().save_picture_action->trigger();
  EXPECT_EQ(dialogs.filters.back(), QStringLiteral("Images PNG (*.png);;Images SVG (*.svg)"));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].text.contains(dialogs.file_name));
  EXPECT_FALSE(dialogs.shown[0].text.contains(QStringLiteral("No such file")))
      << dialogs.shown[0].text.toStdString();
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::critical);
  EXPECT_FALSE(QFile::exists(dialogs.file_name));
  w.handle_key(Qt::Key_F1);
  w.controls().save_picture_action->trigger();
  EXPECT_EQ(dialogs.filters.back(), QStringLiteral("PNG images (*.png);;SVG images (*.svg)"));
  EXPECT_EQ(dialogs.shown.size(), 2u);
}

// Reads the number from the Pages line of pdfinfo, or gives -1 when there is none, which no
// expected page count matches.
int pdf_pages(const QString& pdf) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n"))
                                        .match(run_pdf_tool(QStringLiteral("pdfinfo"), {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TEST_F(PictureTest, NewPuzzlesOfTheLevel_PrintedSeveralOnOnePage_LeaveTheGameAsItWas) {
  QBuffer bytes;
  std::unique_ptr<QPdfWriter> writer;
  // The printer draws on a PDF writer that fills a buffer in memory. The buffer is declared before
  // the writer so that it is destroyed after it.
  printer.document_on = [&] {
    bytes.open(QIODevice::WriteOnly);
    writer = std::make_unique<QPdfWriter>(&bytes);
    return writer.get();
  };
  w.handle_key(Qt::Key_F1);
  const std::array<GameCell, 81> before = w.game().cells();
  w.game().choose_level(3);
  // An answer of 0 ends the command before a document is begun.
  dialogs.number_answer = 0;
  w.controls().print_new_action->trigger();
  EXPECT_TRUE(printer.documents.empty());

  dialogs.number_answer = 4;
  w.controls().print_new_action->trigger();
  EXPECT_EQ(dialogs.count_asked, 6);
  EXPECT_TRUE(dialogs.asked.back().text.contains(QStringLiteral("Hard")));
  ASSERT_EQ(printer.documents.size(), 1u);
  EXPECT_EQ(printer.chosen.size(), 1u);  // through the print dialog, where a PDF file is offered
  const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
  ASSERT_EQ(save_whole_file(pdf, bytes.data()), QString());
  EXPECT_EQ(pdf_pages(pdf), 1);
  const QString text = pdf_text(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Hard"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Puzzle 4 – Difficulty ")));
  EXPECT_FALSE(text.contains(QStringLiteral("Puzzle 5")));
  EXPECT_TRUE(w.game().cells() == before);
  EXPECT_TRUE(printer.pages.empty());  // the print command's page is another thing

  printer.document_on = nullptr;
  dialogs.shown.clear();
  printer.fails = true;
  w.controls().print_new_action->trigger();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, print_failure_text(PrintResult::failed, w.messages()));

  // The failure flag is still set, but a cancelled print is told apart from a failed one: the
  // count of boxes stays at one.
  printer.cancels = true;  // the dialog closed: nothing to tell
  w.controls().print_new_action->trigger();
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(PictureTest, Walkthrough_ExportedFromTheJournal_InTheWindowsLanguage) {
  w.show_journal();
  QPushButton* button = w.existing_journal()->export_button;
  EXPECT_EQ(button->text(), QStringLiteral("Exporter la démonstration…"));
  dialogs.file_name = dir.filePath(QStringLiteral("walk.pdf"));
  button->click();
  EXPECT_EQ(dialogs.suffix, QStringLiteral("pdf"));
  EXPECT_EQ(dialogs.filters.back(), QStringLiteral("Documents PDF (*.pdf)"));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_GE(pdf_pages(dialogs.file_name), 3);  // title, steps, solution
  // pdf_text joins lines with single spaces, so a heading and the line under it can be matched as
  // one run of text.
  const QString text = pdf_text(dialogs.file_name);
  EXPECT_TRUE(text.startsWith(QStringLiteral("Démonstration"))) << text.toStdString();
  EXPECT_TRUE(text.contains(
      QStringLiteral("Difficulté 1,2 : Singleton caché dans un carré Des singletons seulement")))
      << text.toStdString();

  w.handle_key(Qt::Key_F1);
  EXPECT_EQ(button->text(), QStringLiteral("Export walkthrough…"));
  set_cells(w, {{{0, 2}, {4, Origin::clue}}});  // a clue that breaks the rule: no solution
  // An unsolvable puzzle is noticed before a file name is asked for, so no new filter may be
  // recorded.
  dialogs.filters.clear();
  button->click();
  EXPECT_TRUE(dialogs.filters.empty());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text,
            QStringLiteral("The puzzle has no solution: there is no walkthrough to export."));
}

}  // namespace
