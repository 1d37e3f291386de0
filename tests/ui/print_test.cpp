/*
 * Checks printing from the click on the print button to the finished paper, with a printer whose
 * print_on callback each test can set. One test has that callback draw the page into a PDF, then
 * reads the PDF back with the poppler command-line tools, as text, as word positions and as
 * pixels. Another looks at the PrintedPage the window hands over, before any PDF exists, and the
 * last makes the callback report failures and reads the dialog shown. Page positions are in twips,
 * 1440 to the inch, and are converted only where a tool's output is read.
 */
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>

#include "io/saved_file.h"
#include "pdf_tools.h"
#include "window_fixture.h"

namespace {

// An A4 page without margins, 11906 x 16838 twips: the window's 10020 twips of height put the
// grid's top at y0 = 3409.
constexpr double kY0 = 3409;
// Nine cells of 780 twips; the cell and box-line probes below rely on that split.
constexpr double kGrid = 7020;
constexpr int kDpi = 144;  // ten twips a pixel

class PrintTest : public WindowTest {
 protected:
  QTemporaryDir dir;
  // Initialised from dir, so it must stay declared after it.
  QString pdf = dir.filePath(QStringLiteral("page.pdf"));

  // The page is built in memory and reaches the disk only if print_page succeeds. The bytes are
  // read while the writer still exists, so print_page must have ended its painting before it
  // returns. A failed save both fails the test and is reported to the window as a failed print.
  PrintTest() {
    printer.print_on = [this](const PrintedPage& page) {
      QBuffer bytes;
      bytes.open(QIODevice::WriteOnly);
      QPdfWriter writer(&bytes);
      writer.setPageSize(QPageSize(QPageSize::A4));
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      const PrintResult result = print_page(writer, page);
      if (result != PrintResult::printed) return result;
      const QString why = save_whole_file(pdf, bytes.data());
      EXPECT_TRUE(why.isEmpty()) << why.toStdString();
      return why.isEmpty() ? result : PrintResult::failed;
    };
  }

  // The top-left corner of the first word that starts with the text, in twips.
  QPointF word_at(const QString& word) {
    const QString boxes = run_pdf_tool(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Skips the rest of the word's tag, so the text must start right after it; a longer word with
    // the same start matches too.
    const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>") +
                                QRegularExpression::escape(word));
    const QRegularExpressionMatch m = re.match(boxes);
    if (!m.hasMatch()) {
      ADD_FAILURE() << "no word " << word.toStdString();
      return {};
    }
    // The tool gives points, 72 to the inch, so one point is 20 twips.
    return {m.captured(1).toDouble() * 20, m.captured(2).toDouble() * 20};
  }

  QImage rendered() {
    const QString base = dir.filePath(QStringLiteral("page"));
    // pdftoppm adds ".png" to the base name itself, and -singlefile keeps it from adding a page
    // number. A picture that cannot be loaded comes back null, which the caller must check.
    run_pdf_tool(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
  }
};

QColor pixel(const QImage& image, double x_twips, double y_twips) {
  // 144 / 1440 gives 0.1 pixel a twip: 3559 twips fall on pixel 356.
  const double scale = kDpi / 1440.0;
  return image.pixelColor(int(std::lround(x_twips * scale)), int(std::lround(y_twips * scale)));
}

bool near(const QColor& a, const QColor& b) {
  constexpr int kTolerance = 16;  // the picture may be stored with lossy compression
  return std::abs(a.red() - b.red()) <= kTolerance &&
         std::abs(a.green() - b.green()) <= kTolerance &&
         std::abs(a.blue() - b.blue()) <= kTolerance;
}

// A line 15 twips wide may fall on one pixel either side of its centre.
bool dark(const QImage& image, double x_twips, double y_twips) {
  // Ten twips are one pixel at kDpi, so this looks at a 3 x 3 block of pixels.
  for (double dx : {-10, 0, 10}) {
    for (double dy : {-10, 0, 10}) {
      if (pixel(image, x_twips + dx, y_twips + dy).lightness() < 90) return true;
    }
  }
  return false;
}

struct PageCase {
  const char* name;
  bool two_grids;
  bool english;
  double x0;  // centred on the page, or the 1000-twip margin when the window is wider
  const char* credit_word;
};

// The French case must come first: both cases share one window, and nothing here switches it back
// from English.
const PageCase kPages[] = {
    {"one grid, French", false, false, (11906 - 10035) / 2.0, "proposé"},
    {"two grids, English", true, true, 1000, "proposed"},
};

TEST_F(PrintTest, Print_PutsHeadingGridFrameAndCreditOnOnePage) {
  for (const PageCase& k : kPages) {
    SCOPED_TRACE(k.name);
    w.controls().candidates_box->setChecked(k.two_grids);
    if (k.english) w.handle_key(Qt::Key_F1);
    // kY0 was worked out from this height: (16838 - 10020) / 2 = 3409.
    ASSERT_EQ(w.height_twips(), 10020);
    // Picks a digit that differs from the solution's first one, whatever puzzle the window holds.
    set_cells(w, {{{0, 0}, {w.game().solution_digits()[0] == '1' ? 2 : 1, Origin::player}}});
    w.show_wrong_values();  // a wrong digit shows red
    w.controls().print_button->click();
    ASSERT_TRUE(dialogs.shown.empty());
    ASSERT_EQ(printer.pages.size(), 1u);

    EXPECT_TRUE(run_pdf_tool(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QString text = pdf_text(pdf);
    EXPECT_TRUE(text.startsWith(QStringLiteral("SuDoKu 1.0.0"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(qtext(w.messages()[TextKey::credit]).simplified()))
        << text.toStdString();

    const double x0 = k.x0;
    const QPointF heading = word_at(QStringLiteral("SuDoKu"));
    EXPECT_NEAR(heading.x(), x0, 40);
    EXPECT_NEAR(heading.y(), kY0 - 600, 80);
    const QPointF credit = word_at(QString::fromUtf8(k.credit_word));
    EXPECT_GT(credit.x(), x0);  // the credit text starts with a blank
    EXPECT_NEAR(credit.x(), x0, 200);
    EXPECT_NEAR(credit.y(), kY0 + kGrid + 100, 60);

    const QImage page = rendered();
    ASSERT_FALSE(page.isNull());
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        // Samples 150 twips inside each cell's top-left corner, to meet the background and not the
        // digit. With x0 = 1000, cell (2, 1) is read at 1930, 5119 twips, pixel 193, 512.
        const QColor seen = pixel(page, x0 + 780 * c + 150, kY0 + 780 * r + 150);
        EXPECT_TRUE(near(seen, w.controls().playing_view->background(r, c)))
            << "cell " << r << ',' << c << ' ' << seen.name().toStdString();
      }
    }
    // The frame's lines are centred 10 twips outside the cells' corner. The 1000-twip offsets
    // below land inside the second cell (780 to 1560), clear of the crossing grid lines.
    const double xl = x0 - 10, yt = kY0 - 10;
    EXPECT_TRUE(dark(page, xl, kY0 + 1000));             // left side of the frame
    EXPECT_TRUE(dark(page, xl + kGrid, kY0 + 1000));     // right side
    EXPECT_TRUE(dark(page, x0 + 1000, yt));              // top
    EXPECT_TRUE(dark(page, x0 + 1000, yt + kGrid));      // bottom
    EXPECT_TRUE(dark(page, x0 + 1000, yt + kGrid / 3));  // a box line
    // Six pixels outside the frame the paper must be blank, which also shows that the frame is
    // thin.
    EXPECT_FALSE(dark(page, xl - 60, kY0 + 1000));
    EXPECT_FALSE(dark(page, x0 + 1000, yt - 60));
    EXPECT_FALSE(dark(page, x0 + 1000, yt + kGrid + 60));
    // The same printer serves the next case, which again expects exactly one page.
    printer.pages.clear();
  }
}

// QRect's right and bottom are its last pixels, hence the inclusive loops.
bool has_red(const QImage& image, QRect area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) return true;
    }
  }
  return false;
}

TEST_F(WindowTest, Print_TakesTheGridAsDisplayed) {
  std::string solution(81, '1');
  // Index 41 is row 4, column 5 (4 * 9 + 5). The solution need not be a valid grid, since it only
  // has to make the 7 wrong at index 40 and the 8 right here.
  solution[41] = '8';
  lay(w, QString(81, ' '), QString::fromStdString(solution));
  set_cells(w, {{{4, 4}, {7, Origin::player}}, {{4, 5}, {8, Origin::player}}});
  w.show_wrong_values();  // the 7 is wrong, the 8 right
  w.controls().print_button->click();
  ASSERT_EQ(printer.pages.size(), 1u);
  const PrintedPage& page = printer.pages.front();
  EXPECT_EQ(page.heading, w.title());
  EXPECT_EQ(page.credit, qtext(w.messages()[TextKey::credit]));
  EXPECT_EQ(page.window_twips, QSize(10035, 10020));
  EXPECT_EQ(page.grid_twips, QSize(7020, 7020));
  const QImage& picture = page.grid;
  ASSERT_EQ(picture.size(), w.controls().playing_view->size() * 4);  // sharper than the screen
  const int cell = picture.width() / 9;
  EXPECT_TRUE(has_red(picture, {4 * cell, 4 * cell, cell, cell}));
  EXPECT_FALSE(has_red(picture, {5 * cell, 4 * cell, cell, cell}));
  // The wrong digit's frame, where its glyph never reaches.
  EXPECT_TRUE(has_red(picture, {4 * cell + cell / 6, 4 * cell + cell / 2, 2, 2}));
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      // Compared exactly, as this picture has not been through a PDF. An eighth of a cell in lies
      // outside the red frame, which was found at a sixth.
      EXPECT_EQ(picture.pixelColor(c * cell + cell / 8, r * cell + cell / 8),
                w.controls().playing_view->background(r, c));
    }
  }
}

struct FailureCase {
  PrintResult result;
  bool english;
  const char* text;
};

const FailureCase kFailures[] = {
    {PrintResult::no_printer, false,
     "Aucune imprimante n'est installée : la grille n'a pas été imprimée."},
    {PrintResult::no_printer, true, "No printer is installed: the grid was not printed."},
    {PrintResult::failed, false,
     "L'imprimante a signalé une erreur : la grille n'a pas été imprimée."},
    {PrintResult::failed, true, "The printer reported an error: the grid was not printed."},
};

TEST_F(WindowTest, Print_WithoutPrinterOrOnAnError_TellsThePlayer) {
  for (const FailureCase& k : kFailures) {
    SCOPED_TRACE(k.text);
    // Sets the language in both directions, so these cases do not depend on their order.
    w.handle_key(k.english ? Qt::Key_F1 : Qt::Key_F2);
    // k refers to an element of the static table, so the callback stays valid after the loop moves
    // on.
    printer.print_on = [&k](const PrintedPage&) { return k.result; };
    // Drops the previous case's dialog, so the count below is of this click alone.
    dialogs.shown.clear();
    w.controls().print_button->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QString::fromUtf8(k.text));
    EXPECT_EQ(dialogs.shown[0].title, w.title());
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::exclamation);
    EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::ok);
  }
}

}  // namespace
