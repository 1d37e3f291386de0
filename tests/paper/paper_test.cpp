/*
 * Renders walkthroughs and booklets to PDF, saves them in a temporary folder and reads them back
 * with pdfinfo and pdftotext, so page counts, wording and positions are judged from the finished
 * document. Walkthrough tests first run walk_hints on a fixed puzzle, then look for its results in
 * the drawn text. The command-line program is run as a separate process on the same puzzles, with
 * its exit status and error output checked. A last test compares the characters of the program's
 * texts with the installed fonts.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <set>

#include "../ui/pdf_tools.h"
#include "game/messages.h"
#include "io/booklet.h"
#include "io/hint_walk.h"
#include "io/saved_file.h"
#include "io/walkthrough.h"

namespace {

// Four kinds of pointing and a naked pair, each found again in later hint runs.
const std::string kPointing =
    "48....2....3.79..4..5...1.85...38..........1.9.275.....7..45......38......6....2.";
// Singles alone play it to the end.
const std::string kNewbie =
    "4.75..2....38.9.5.695.2....5.41...9..3.....1..1...43.6....4.861.5.3.69....6..75.3";
// The chain gives up at once; a unit forcing chain goes on.
const std::string kUnitForcing =
    ".6..95.1.95....8..7.1.3..5....3...8...7.....46...1......21..9.63.....14..9..6..3.";
// Seventeen clues and many solutions: the chain finds nothing.
const std::string kSeveral =
    ".41............8......2.......3..1......5.......2..6.5..6....9..........3....9...";
// Two 4s in the first row already conflict, so no completion exists.
const std::string kNoSolution =
    "44...............................................................................";

// Gives each test its own folder, deleted with the fixture. written() returns the path even when a
// check fails, since EXPECT does not leave the function, and saving under a used name replaces the
// earlier document, as the loops below rely on.
class PaperTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;

  QString written(const QString& name, const QByteArray& pdf) {
    const QString path = dir.filePath(name);
    EXPECT_FALSE(pdf.isEmpty());
    EXPECT_EQ(save_whole_file(path, pdf), QString());
    return path;
  }
};

// -1 stands for output without a page count, which no expected count equals.
int pages(const QString& pdf) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n"))
                                        .match(run_pdf_tool(QStringLiteral("pdfinfo"), {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text in the order it was drawn, blanks run together.
QString drawn_text(const QString& pdf) {
  // The lone dash sends the text to standard output. simplified() turns line breaks into single
  // blanks, so a sentence wrapped on the page can still be found as one string.
  return run_pdf_tool(QStringLiteral("pdftotext"),
                      {QStringLiteral("-raw"), pdf, QStringLiteral("-")})
      .simplified();
}

struct WalkCase {
  const std::string& puzzle;
  Language language;
  int pages;  // title, the steps, the solution
  const char* techniques;
  const char* again;
  bool advanced;  // the advanced tier goes on where the chain gives up
};

const WalkCase kWalks[] = {
    {kPointing, Language::en, 6, "Techniques needed: Pointing (row), Naked pair", "(again) ",
     false},
    {kPointing, Language::fr, 6, "Techniques nécessaires : Pointage (ligne), Paire nue",
     "(à nouveau) ", false},
    {kUnitForcing, Language::en, 13, "Techniques needed: Finned X-wing, Unit forcing chain",
     "(again) ", true},
};

// Follows the journal through the drawn text with a moving position that starts at the techniques
// line, so a step that is missing or out of order fails.
TEST_F(PaperTest, Walkthrough_HoldsEveryJournalLineInOrder_BetweenTitleAndSolution) {
  for (const WalkCase& k : kWalks) {
    SCOPED_TRACE(k.techniques);
    const HintWalk walk = walk_hints(k.puzzle);
    ASSERT_EQ(walk.end, HintEnd::completed);
    ASSERT_EQ(walk.solution.size(), 81u);
    EXPECT_EQ(std::any_of(walk.steps.begin(), walk.steps.end(),
                          [](const JournalStep& s) { return s.advanced; }),
              k.advanced);
    const QString pdf = written(QStringLiteral("walk.pdf"), walkthrough_pdf(walk, k.language));
    EXPECT_EQ(pages(pdf), k.pages);
    const QString text = drawn_text(pdf);
    Messages messages;
    messages.set_language(k.language);
    qsizetype at = text.indexOf(QString::fromUtf8(k.techniques));
    EXPECT_GT(at, 0);
    int singles = 0, repeats = 0;
    for (const JournalStep& step : walk.steps) {
      singles += step.kind == JournalStep::Kind::single;
      repeats += step.repeat;
      // A step found again is a short line, marked as such, instead of a diagram.
      const QString line =
          (step.repeat ? QString::fromUtf8(k.again) : QString()) +
          QString::fromStdString(journal_line(step, messages, k.language)).simplified();
      // Searching from the end of the previous match keeps two equal lines from being satisfied by
      // one piece of text: a 20-character match at 100 moves the start to 120. A missing line
      // gives -1, which is below any start.
      const qsizetype next = text.indexOf(line, at);
      ASSERT_GE(next, at) << line.toStdString();
      at = next + line.size();
    }
    // kPointing, for instance, has 25 clues and so needs 56 singles.
    EXPECT_EQ(singles, std::count(k.puzzle.begin(), k.puzzle.end(), '.'));  // one per empty cell
    EXPECT_GT(repeats, 0);
    EXPECT_TRUE(text.mid(at).contains(QStringLiteral("Solution")));
  }
}

// An empty technique list is what brings out the wording "Singles only"; the rating passed as the
// third argument is drawn straight before it.
TEST_F(PaperTest, Walkthrough_OfSinglesAlone_SaysSo) {
  const HintWalk walk = walk_hints(kNewbie);
  EXPECT_TRUE(walk.techniques().empty());
  const QString pdf =
      written(QStringLiteral("singles.pdf"), walkthrough_pdf(walk, Language::en, "Difficulty 1.2"));
  const QString text = drawn_text(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Difficulty 1.2 Singles only"))) << text.toStdString();
}

// The solution is still printed when the hints give out, so two notes are expected: one before it
// saying whose it is, and one at the very end saying that it is not the sole one.
TEST_F(PaperTest, Walkthrough_WhereTheHintsStop_SaysSoBeforeTheSolversSolution) {
  const HintWalk walk = walk_hints(kSeveral);
  EXPECT_TRUE(walk.several);
  EXPECT_EQ(walk.end, HintEnd::no_hint);
  const QString pdf = written(QStringLiteral("several.pdf"), walkthrough_pdf(walk, Language::en));
  EXPECT_EQ(pages(pdf), 3);
  const QString text = drawn_text(pdf);
  EXPECT_FALSE(text.contains(QStringLiteral("Singles only")));
  EXPECT_TRUE(text.contains(
      QStringLiteral("The hints stop here: no technique finds the next digit. The solution that "
                     "follows is the solver's. Solution")))
      << text.toStdString();
  EXPECT_TRUE(text.endsWith(
      QStringLiteral("The puzzle has more than one solution; this one is the first the solver "
                     "finds.")));
}

TEST_F(PaperTest, Walk_OfCluesWithoutSolution_PlaysNothing) {
  const HintWalk walk = walk_hints(kNoSolution);
  EXPECT_TRUE(walk.solution.empty());
  EXPECT_TRUE(walk.steps.empty());
}

struct BookletCase {
  int per_page;
  bool solutions;
  int pages;  // seven puzzles; solutions six to a page
};

// Both parts round up: seven puzzles at four a page take two pages, and seven solutions at six a
// page take two more, giving 4; at one a page it is 7 + 2 = 9.
const BookletCase kBooklets[] = {
    {1, false, 7}, {1, true, 9}, {4, false, 2}, {4, true, 4}, {6, false, 2}, {6, true, 4},
};

TEST_F(PaperTest, Booklet_PutsThePuzzlesOnTheirPagesAndTheSolutionsAfter) {
  // Seven is one more than a full page of six, so both parts spill over. The unsolvable puzzle
  // comes last and still takes a place among the solutions, where a note names it.
  std::vector<BookletPuzzle> puzzles(6, {kNewbie, {}});
  puzzles.push_back({kNoSolution, {}});
  for (const BookletCase& k : kBooklets) {
    SCOPED_TRACE(testing::Message() << k.per_page << (k.solutions ? " with solutions" : ""));
    const BookletOptions options{k.per_page, k.solutions, Language::en};
    EXPECT_EQ(booklet_page_count(puzzles.size(), options), k.pages);
    const QString pdf = written(QStringLiteral("booklet.pdf"), booklet_pdf(puzzles, options));
    EXPECT_EQ(pages(pdf), k.pages);
    const QString text = drawn_text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Puzzle 1 ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Puzzle 7 ")));
    EXPECT_EQ(text.contains(QStringLiteral("Solution 6")), k.solutions);
    EXPECT_EQ(text.contains(QStringLiteral("Puzzle 7: no solution")), k.solutions);
  }
}

// Where the word is drawn first on its page: "xMin yMin" as pdftotext's bounding boxes give it.
QString word_place(const QString& pdf, int page, const QString& word) {
  const QString html =
      run_pdf_tool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                    QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
  // The closing > and the following < enclose the whole word, so looking for 1 does not match 12.
  // An absent word gives an empty string.
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>") +
                         QRegularExpression::escape(word) + QStringLiteral("<"))
          .match(html);
  return m.hasMatch() ? m.captured(1) + QLatin1Char(' ') + m.captured(2) : QString();
}

// The last page's puzzles stand where a full page has its first ones, at the same size.
TEST_F(PaperTest, Booklet_LastPageKeepsTheLayoutOfAFullOne) {
  const std::vector<BookletPuzzle> puzzles(7, {kNewbie, {}});
  const QString pdf =
      written(QStringLiteral("booklet.pdf"), booklet_pdf(puzzles, {6, false, Language::en}));
  const QString first = word_place(pdf, 1, QStringLiteral("1"));
  // Without this check, a word found on neither page would compare as equal.
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(word_place(pdf, 2, QStringLiteral("7")), first);
}

// The rating arrives as finished text and appears unchanged, so the language passed here decides
// just the word before the number; an empty rating also drops the dash.
TEST(PuzzleLabel, ShowsTheRatingWhenKnown_InTheLanguageGiven) {
  Messages en, fr;
  en.set_language(Language::en);
  fr.set_language(Language::fr);
  EXPECT_EQ(puzzle_label(3, {kNewbie, {}}, en), QStringLiteral("Puzzle 3"));
  EXPECT_EQ(puzzle_label(3, {kNewbie, "Difficulty 2.6"}, en),
            QStringLiteral("Puzzle 3 – Difficulty 2.6"));
  EXPECT_EQ(puzzle_label(3, {kNewbie, "Difficulté 2,6"}, fr),
            QStringLiteral("Grille 3 – Difficulté 2,6"));
}

// sudoku-cli as a user runs it on a machine without a display.
struct CliRun {
  int status;
  QString error;
};

CliRun cli(const QStringList& args) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // With these removed, the program has to pick a platform that needs no display by itself.
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.insert(QStringLiteral("CI"), QStringLiteral("true"));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(SUDOKU_CLI), args);
  // A program that fails to start or runs longer than 60 seconds gives -1, a status none of the
  // tests expect.
  if (!process.waitForFinished(60000)) return {-1, {}};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

TEST_F(PaperTest, Cli_WritesDocumentsWithoutADisplay_AndRefusesBadInput) {
  const QString collection = dir.filePath(QStringLiteral("puzzles.txt"));
  ASSERT_EQ(
      save_whole_file(collection, QByteArray::fromStdString(kNewbie + "\n" + kPointing + "\n")),
      QString());
  const QString out = dir.filePath(QStringLiteral("out.pdf"));
  // Two puzzles at one a page and one page for both solutions make 3.
  EXPECT_EQ(
      cli({"booklet", "--per-page", "1", "--solutions", "--lang", "fr", collection, "-o", out})
          .status,
      0);
  EXPECT_EQ(pages(out), 3);
  EXPECT_TRUE(drawn_text(out).contains(QStringLiteral("Grille 2 – Difficulté ")));
  EXPECT_EQ(cli({"walkthrough", QString::fromStdString(kPointing), "-o", out}).status, 0);
  EXPECT_EQ(pages(out), 6);
  EXPECT_TRUE(drawn_text(out).contains(QStringLiteral("Difficulty ")));

  // A refused command must leave an existing output file alone; these bytes are compared after
  // each run.
  const QByteArray before = "kept";
  ASSERT_EQ(save_whole_file(out, before), QString());
  struct Refused {
    QStringList args;
    int status;
    const char* error;
  };
  // Faulty options end with status 2, puzzle input that cannot be used with status 1.
  const Refused refused[] = {
      {{"booklet", "--per-page", "3", collection, "-o", out}, 2, "--per-page takes 1, 2, 4 or 6"},
      {{"booklet", collection}, 2, "no output file"},
      {{"walkthrough", "--lang", "de", collection, "-o", out}, 2, "--lang takes en or fr"},
      {{"walkthrough", collection, "-o", out}, 1, "a walkthrough is of one"},
      {{"walkthrough", QString::fromStdString(kNoSolution), "-o", out}, 1, "no solution"},
      {{"booklet", "123", "-o", out}, 1, "sudoku-cli: 123"},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.args.join(' ').toStdString());
    const CliRun run = cli(r.args);
    EXPECT_EQ(run.status, r.status);
    EXPECT_TRUE(run.error.contains(QString::fromUtf8(r.error))) << run.error.toStdString();
    QFile kept(out);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
  }
}

}  // namespace

// Every character of every text the program writes, the journal lines of the advanced tier
// included, has a glyph in an installed font: a missing one is drawn as an empty box on the
// pages and in the window.  The set-up (scripts/deps.sh) and the package's dependencies install
// those fonts; this fails on a machine that lacks them.
TEST(Fonts, SomeInstalledFontDrawsEveryCharacterTheProgramWrites) {
  QString written;
  for (const Language language : {Language::fr, Language::en}) {
    Messages messages;
    messages.set_language(language);
    for (int k = 0; k < Messages::size; ++k)
      written += QString::fromStdString(messages[TextKey(k)]);
    for (const JournalStep& step : walk_hints(kUnitForcing).steps)
      written += QString::fromStdString(journal_line(step, messages, language));
  }
  std::vector<QRawFont> fonts;
  for (const QString& family : QFontDatabase::families())
    fonts.push_back(QRawFont::fromFont(QFont(family)));
  std::set<char32_t> missing;
  // Code points rather than QChars are compared, as a character beyond U+FFFF takes two QChars.
  for (const char32_t ch : written.toUcs4()) {
    // ASCII is taken for granted, and a character already found missing is not looked up again.
    if (ch < 0x80 || missing.count(ch) != 0) continue;
    // Over an empty font list none_of is true, so a machine without fonts reports each non-ASCII
    // character.
    if (std::none_of(fonts.begin(), fonts.end(),
                     [ch](const QRawFont& f) { return f.supportsCharacter(ch); }))
      missing.insert(ch);
  }
  QString shown;
  for (const char32_t ch : missing) shown += QString::fromUcs4(&ch, 1) + QLatin1Char(' ');
  EXPECT_TRUE(missing.empty()) << "no installed font draws " << shown.toStdString()
                               << "(scripts/deps.sh installs fonts-dejavu-core)";
}
