/*
 * Exercises the ways a grid or a game gets in and out of the main window: file boxes, command
 * line, paste and drop. The fixture adds a temporary folder, helpers that write and read files
 * there, and a snapshot of the screen. Typically a test writes bytes, opens them and compares the
 * cells shown with 81 expected characters; for a refused file it takes the snapshot first, then
 * wants one message box and an unchanged screen. The recorded dialogs answer for the player, so
 * their file name or number must be set before the call, and their boxes cleared before they are
 * counted.
 */
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "../write_failures.h"
#include "window_fixture.h"

namespace {

// Bank entry 1 with its clues shown.
const QString kPuzzle =
    "4.75..2....38.9.5.695.2....5.41...9..3.....1..1...43.6....4.861.5.3.69....6..75.3";
// Background of a clue; open cells and the player's digits are white.
const QColor kGrey(224, 224, 224);

// The text that a saved .sdk file should be: a space before each cell and CR LF after every ninth,
// so 20 bytes a row and 180 in all. Row 1 of kPuzzle becomes " 4 . 7 5 . . 2 . .". The grid must
// have 81 characters.
QByteArray image_of(const QString& grid) {
  QByteArray image;
  for (int k = 0; k < 81; ++k) {
    image += ' ';
    image += grid[k].toLatin1();
    if (k % 9 == 8) image += "\r\n";
  }
  return image;
}

class FilesTest : public WindowTest {
 protected:
  // Made anew for each test and deleted with the fixture, so files of one test cannot reach
  // another.
  QTemporaryDir dir;

  // Uses EXPECT, because ASSERT needs a function that returns nothing. The file is closed on
  // return, so the window can read it at once; an existing file of that name is replaced.
  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // A file that cannot be opened reads as empty, so a comparison with the expected bytes simply
  // fails.
  static QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Reads the cells as the view shows them, row by row, and turns the blank of an empty cell into
  // '.', which makes the result comparable with kPuzzle.
  QString grid() const {
    QString g;
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c)
        g += w.controls().playing_view->text(r, c) == " " ? "."
                                                          : w.controls().playing_view->text(r, c);
    }
    return g;
  }

  // Everything a bad file must leave as it was.
  struct Screen {
    QString grid, caption, solution, clues;
    friend bool operator==(const Screen& a, const Screen& b) {
      return a.grid == b.grid && a.caption == b.caption && a.solution == b.solution &&
             a.clues == b.clues;
    }
  };
  // Take it before the action and compare afterwards. Undo steps and header lines are not part of
  // it; tests that care about them check the history or the tool tip as well.
  Screen screen() const {
    return {grid(), w.windowTitle(), w.solution_digits(), w.controls().clue_count_label->text()};
  }
};

TEST_F(FilesTest, SaveWritesNineLinesAndNeverShiftsDigits) {
  // kPuzzle is constant, so a copy gets its dots replaced by the blanks that lay() is given.
  lay(w, QString(kPuzzle).replace('.', ' '));
  const QString path = dir.filePath("saved.sdk");
  dialogs.file_name = path;
  w.save_puzzle();
  // Open cells must be written as dots: leaving them out would move the digits behind them to the
  // left.
  EXPECT_EQ(read(path), image_of(kPuzzle));
  EXPECT_EQ(dialogs.filters.back(), "Sudoku files (.sdk) (*.sdk);;Sudoku games (.sdx) (*.sdx)");
  EXPECT_EQ(dialogs.suffix, "sdk");  // a name typed without an extension gets it

  // The board is cleared first, so the grid seen below has to come from the file.
  w.new_puzzle();
  w.open_puzzle();  // the name chosen last is offered again
  EXPECT_EQ(dialogs.offered.back(), path);
  EXPECT_EQ(grid(), kPuzzle);
  EXPECT_EQ(w.windowTitle(), path);
  EXPECT_EQ(w.controls().clue_count_label->text(), " 34 indices");
  EXPECT_EQ(w.solution_digits(), kNewbieSolution);  // learnt without being shown
  // Columns 0 and 2 hold the clues 4 and 7; column 1 is open.
  for (int c : {0, 2}) EXPECT_EQ(w.controls().playing_view->background(0, c), kGrey);
  EXPECT_EQ(w.controls().playing_view->background(0, 1), Qt::white);
  EXPECT_TRUE(dialogs.shown.empty());
}

// Two 4s in row 1: both clues show the conflict in red, on their grey.
TEST_F(FilesTest, LoadedConflictIsMarkedAtOnce) {
  QString puzzle = kPuzzle;
  puzzle[8] = '4';
  // Opening succeeds: a conflict is marked on the grid and not taken for a bad file.
  EXPECT_TRUE(w.open_path(write("conflict.sdk", image_of(puzzle))));
  for (int c = 0; c < 9; ++c) {
    const QColor expected = c == 0 || c == 8 ? QColor(Qt::red) : QColor(Qt::black);
    if (w.game().cell(0, c).digit != 0) {
      EXPECT_EQ(w.controls().playing_view->text_colour(0, c), expected) << c;
    }
  }
  EXPECT_EQ(w.controls().playing_view->background(0, 8), kGrey);
}

TEST_F(FilesTest, LoadingIsLooseAboutLayout) {
  QByteArray cr_only = image_of(kPuzzle);
  cr_only.replace("\r\n", "\r");
  // One run of 81 characters without line breaks, with 0 for an open cell.
  const QByteArray zeros = QByteArray(kPuzzle.toLatin1()).replace('.', '0');
  // In the last case the line break counts for nothing: "4.7" and "5" run on as the first four
  // cells, which gives 3 clues, and the 77 cells that follow are open.
  const struct {
    const char* name;
    QByteArray bytes;
    QString grid;
    const char* clues;
  } cases[] = {
      {"crlf.sdk", image_of(kPuzzle), kPuzzle, " 34 indices"},
      {"cr.sdk", cr_only, kPuzzle, " 34 indices"},
      {"zeros.sdk", zeros, kPuzzle, " 34 indices"},
      {"meta.sdk", "#A a puzzle\r\n#B nobody\r\n" + image_of(kPuzzle), kPuzzle, " 34 indices"},
      {"short.sdk", "4.7\n5", "4.75" + QString(77, '.'), " 3 indices"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(w.open_path(write(c.name, c.bytes))) << c.name;
    EXPECT_EQ(grid(), c.grid) << c.name;
    EXPECT_EQ(w.controls().clue_count_label->text(), c.clues) << c.name;
  }
  // The other cases have a clue 3 in this cell; the short file, opened last, has to clear it and
  // its grey.
  EXPECT_EQ(w.controls().playing_view->background(8, 8),
            Qt::white);  // the short file's missing cells stay open
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FilesTest, BadFilesAreReportedAndChangeNothing) {
  QByteArray binary(300, '\0');
  // 37 is odd, so the first 256 bytes take each byte value once, starting with NUL.
  for (int i = 0; i < binary.size(); ++i) binary[i] = char(i * 37);
  // Besides files with bad contents, the list has a missing file and a folder, which fail before
  // there is any text to parse.
  const QString paths[] = {write("empty.sdk", ""), write("blanks.sdk", "  \r\n \n"),
                           write("letters.sdk", "ab12"), write("binary.sdk", binary),
                           dir.filePath("missing.sdk"), dir.path(),
                           write("frame.sdk", "*---*\n|---|\n"),
                           write("framed.sdk", "|4.7|5a.|\n"),
                           write("groups.sdx", "#~ G\n12 u8 ab\n")};
  lay(w, QString(81, ' '), "123");
  // Taken once for the whole loop, so a change made by one refused file would also show on the
  // later turns.
  const Screen before = screen();
  for (const QString& path : paths) {
    dialogs.shown.clear();
    EXPECT_FALSE(w.open_path(path)) << path.toStdString();
    ASSERT_EQ(dialogs.shown.size(), 1u) << path.toStdString();
    EXPECT_TRUE(dialogs.shown[0].text.contains(path)) << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::exclamation);
    EXPECT_TRUE(screen() == before) << path.toStdString();
  }
  EXPECT_TRUE(dialogs.shown[0].text.startsWith("Le fichier"));
  w.handle_key(Qt::Key_F1);
  dialogs.shown.clear();
  // paths[2] is letters.sdk, whose text "ab12" is refused at its first character.
  w.open_path(paths[2]);
  EXPECT_EQ(dialogs.shown[0].text,
            "The file \"" + paths[2] +
                "\" holds no grid: the character \"a\" on line 1 has no meaning in one.");
}

namespace {

// kPuzzle as a game file with the player's 8 in L1 C2: nine "#~" lines, then the nine rows.
QList<QByteArray> game_lines() {
  // The two lists are built side by side. Row 1 gives "#~ G u G G e e G e e" and "4 u8 7 5
  // 123456789 123456789 2 123456789 123456789": G is a clue, u the player's digit and e an open
  // cell, whose grid token lists the nine candidates.
  QList<QByteArray> states, rows;
  for (int r = 0; r < 9; ++r) {
    QByteArray state = "#~", row;
    for (int c = 0; c < 9; ++c) {
      const int k = 9 * r + c;
      const char ch = kPuzzle[k].toLatin1();
      state += k == 1 ? " u" : ch == '.' ? " e" : " G";
      row += (c > 0 ? " " : "") + (k == 1      ? QByteArray("u8")
                                   : ch == '.' ? "123456789"
                                               : QByteArray(1, ch));
    }
    states << state;
    rows << row;
  }
  // Entries 0 to 8 are the "#~" lines and 9 to 17 the grid rows, an order that the edits below
  // rely on.
  return states + rows;
}

// row and col count from 0. The first token of a line is "#~", hence col + 1; grid rows have no
// such token, so this is meant for entries 0 to 8.
void set_token(QList<QByteArray>& lines, int row, int col, const QByteArray& token) {
  QList<QByteArray> tokens = lines[row].split(' ');
  tokens[col + 1] = token;
  lines[row] = tokens.join(' ');
}

}  // namespace

// Files that would change the puzzle they hold, or that cannot be read as what they claim to
// be, are refused with the line or cell at fault.
TEST_F(FilesTest, HostileGameFilesAreRefusedWithTheirFault) {
  using Edit = std::function<void(QList<QByteArray>&)>;
  const struct {
    const char* name;
    Edit edit;
    QString message;
  } cases[] = {
      {"e on a clue", [](auto& l) { set_token(l, 0, 0, "e"); },
       "cannot be opened: its line 1 (#~) disagrees with its grid on cell L1 C1."},
      {"u on a clue", [](auto& l) { set_token(l, 0, 2, "u"); },
       "cannot be opened: its line 1 (#~) disagrees with its grid on cell L1 C3."},
      {"g on a player's digit", [](auto& l) { set_token(l, 0, 1, "g"); },
       "cannot be opened: its line 1 (#~) disagrees with its grid on cell L1 C2."},
      {"G on an open cell", [](auto& l) { set_token(l, 1, 0, "G"); },
       "cannot be opened: its line 2 (#~) disagrees with its grid on cell L2 C1."},
      {"eight #~ lines", [](auto& l) { l.removeAt(8); },
       "cannot be opened: it has 8 #~ lines instead of 9."},
      {"a bad letter", [](auto& l) { set_token(l, 2, 3, "x"); },
       "cannot be opened: its line 3 (#~) does not describe a row of 9 cells."},
      {"a short row", [](auto& l) { l[3].chop(2); },
       "cannot be opened: its line 4 (#~) does not describe a row of 9 cells."},
      {"a NUL at a line's end", [](auto& l) { l[11] += '\0'; },
       "holds no grid: the character \"0x00\" on line 12 has no meaning in one."},
      {"a tenth grid row", [](auto& l) { l << l.back(); },
       "holds no grid: its cells go on past the 81st, on line 19."},
  };
  w.handle_key(Qt::Key_F1);
  // The file without edits must open, or the refusals below would prove nothing about the edits.
  const QString good = write("good.sdx", game_lines().join("\r\n") + "\r\n");
  ASSERT_TRUE(w.open_path(good));
  const Screen before = screen();
  for (const auto& c : cases) {
    // A fresh copy on each turn, so that edits do not pile up; the file of the turn before is
    // overwritten.
    QList<QByteArray> lines = game_lines();
    c.edit(lines);
    const QString path = write("hostile.sdx", lines.join("\r\n") + "\r\n");
    dialogs.shown.clear();
    EXPECT_FALSE(w.open_path(path)) << c.name;
    ASSERT_EQ(dialogs.shown.size(), 1u) << c.name;
    EXPECT_EQ(dialogs.shown[0].text, "The file \"" + path + "\" " + c.message) << c.name;
    EXPECT_TRUE(screen() == before) << c.name;
  }

  QFile large(dir.filePath("large.sdm"));
  // 65 << 20 is 68157440 bytes, or 65 MiB, one above the limit that the message gives. resize()
  // sets the length without the test having to write the contents.
  ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(65 << 20));
  large.close();
  dialogs.shown.clear();
  EXPECT_FALSE(w.open_path(large.fileName()));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "The file \"" + large.fileName() +
                                       "\" is too large (65.0 MiB): no more than 64.0 MiB of a "
                                       "file is read.");
  EXPECT_TRUE(screen() == before);
}

TEST_F(FilesTest, CommandLineOpensAQuotedPathAndKeepsThePuzzleWhenItCannot) {
  const QString path = write("quoted name.sdk", image_of(kPuzzle));
  const QString inner = write("a \"b\".sdk", image_of(kPuzzle));
  // A quoted path, a path with a blank and quotes in its name, and that same path in quotes. Just
  // the outer pair may be dropped; the inner quotes belong to the name.
  for (const QString& line : {"\"" + path + "\"", inner, "\"" + inner + "\""}) {
    // Clears the grid of the turn before, which would otherwise pass for the one opened now.
    w.new_puzzle();
    dialogs.shown.clear();
    w.open_command_line(line);
    EXPECT_TRUE(dialogs.shown.empty()) << line.toStdString();
    EXPECT_EQ(grid(), kPuzzle);
    EXPECT_EQ(w.solution_digits(), kNewbieSolution);
  }

  w.new_puzzle();
  const Screen puzzle = screen();
  w.open_command_line(dir.filePath("nothing here.sdk"));
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(screen() == puzzle);
}

// None of them may block the window: a FIFO without a writer would wait in the open for ever,
// a device would be read without end.
TEST_F(FilesTest, FifoFolderAndDeviceAreNotRegularFilesWhereverTheyAreNamed) {
  const QString fifo = dir.filePath("fifo.sdk");
  // 0600 lets the owner read and write, so the refusal is about the kind of file and not about
  // rights.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const Screen before = screen();
  // The open box, the command line, and the command line with quotes: each has to turn the path
  // down.
  const std::function<void(const QString&)> ways[] = {
      [this](const QString& path) {
        dialogs.file_name = path;
        w.open_puzzle();
      },
      [this](const QString& path) { w.open_command_line(path); },
      [this](const QString& path) { w.open_command_line('"' + path + '"'); },
  };
  // Three paths by three ways make nine turns, and the same message is expected on each.
  for (const QString& path : {fifo, dir.path(), QStringLiteral("/dev/zero")}) {
    for (const auto& open : ways) {
      dialogs.shown.clear();
      open(path);
      ASSERT_EQ(dialogs.shown.size(), 1u) << path.toStdString();
      EXPECT_EQ(dialogs.shown[0].text, "Le fichier « " + path +
                                           " » ne peut pas être lu : ce n'est pas un fichier "
                                           "ordinaire");
      EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::exclamation);
      EXPECT_TRUE(screen() == before) << path.toStdString();
    }
  }
  w.handle_key(Qt::Key_F1);
  dialogs.shown.clear();
  w.open_path(fifo);
  EXPECT_EQ(dialogs.shown[0].text,
            "The file \"" + fifo + "\" cannot be read: it is not a regular file");
}

// Every failure is real for root too: a file size limit stops the write as a full disk does.
TEST_F(FilesTest, FailedSaveKeepsTheOldFileAndSaysSo) {
  // These 12 bytes fit under the limit of 16 set next, while a saved grid takes 180.
  const QString path = write("keep.sdk", "old contents");
  {
    // The inner block ends the limit before the file is read back and before later steps write
    // again.
    const FileSizeLimit limit(16);
    EXPECT_FALSE(w.save_grid(path));
  }
  EXPECT_EQ(read(path), "old contents");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::critical);
  EXPECT_TRUE(dialogs.shown[0].text.startsWith("La grille n'a pas pu être enregistrée dans « " +
                                               path + " » : "))
      << dialogs.shown[0].text.toStdString();

  // Takes away the right to write in the folder, so that no file can be created or renamed there.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  if (!QFileInfo(dir.path()).isWritable()) {  // root ignores the bits
    dialogs.shown.clear();
    EXPECT_FALSE(w.save_grid(path));
    EXPECT_EQ(read(path), "old contents");
    EXPECT_EQ(dialogs.shown.size(), 1u);
  }
  // Rights are given back, so that the next save fails for its own reason and the temporary folder
  // can be removed.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner);
  dialogs.shown.clear();
  // Saving must not create missing folders; the last check looks for the first of them.
  EXPECT_FALSE(w.save_grid(dir.filePath("no/such/folder/grid.sdk")));
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_FALSE(QFile::exists(dir.filePath("no")));
}

// Save, the picture and the walkthrough never rename a file over a FIFO or a folder: the name
// keeps what it was, and the box names it.
TEST_F(FilesTest, SavesOverWhatIsNoRegularFileAreRefusedAndNameIt) {
  const QString fifo = dir.filePath("grid.sdk"), folder = dir.filePath("shot.png");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkdir(folder));
  // Pairs the path that the box must name with the save that goes there. The picture gets its path
  // from the file box, so file_name is set before the call.
  const std::pair<QString, std::function<void()>> saves[] = {{fifo, [&] { w.save_grid(fifo); }},
                                                             {folder, [&] {
                                                                dialogs.file_name = folder;
                                                                w.save_picture(1);
                                                              }}};
  for (const auto& [path, save] : saves) {
    dialogs.shown.clear();
    save();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.endsWith("« " + path +
                                               " » : ce n'est pas un fichier ordinaire"))
        << dialogs.shown[0].text.toStdString();
  }
  // isFile() is true for regular files alone, so a grid put in place of the FIFO would show here.
  EXPECT_FALSE(QFileInfo(fifo).isFile());
  EXPECT_TRUE(QFileInfo(folder).isDir());
}

// A file name is shown as it is, never read as markup.
TEST(MessageBoxTest, TextIsShownAsPlainText) {
  MessageBoxDialogs boxes;
  // Starts at a value other than the one expected, so the test fails if the timer finds no box.
  Qt::TextFormat format = Qt::AutoText;
  QString shown;
  // Queued before message() is called, because the box has to be read while that call is still
  // running; accept() then lets the call return.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    format = box->textFormat();
    shown = box->text();
    box->accept();
  });
  boxes.message("« /tmp/<h1>big</h1>.sdk »", "Sudoku", MessageIcon::exclamation,
                MessageButtons::ok);
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(shown, "« /tmp/<h1>big</h1>.sdk »");
}

TEST_F(FilesTest, SaveOnAFullDiskKeepsTheOldFileAndSaysSo) {
  const FullDisk disk(dir.path().toStdString(), "old.sdk", "OLD\n");
  // A text in why_not means that the full disk could not be set up here: the test is then skipped,
  // not failed.
  if (!disk.why_not.empty()) GTEST_SKIP() << disk.why_not;
  dialogs.file_name = dir.filePath("old.sdk");
  w.save_puzzle();
  EXPECT_EQ(read(dialogs.file_name), "OLD\n");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::critical);
  EXPECT_EQ(dialogs.shown[0].text, "La grille n'a pas pu être enregistrée dans « " +
                                       dialogs.file_name + " » : le disque est plein.");
}

TEST_F(FilesTest, CancelledDialogsChangeNothing) {
  const Screen before = screen();
  // An empty name stands for a box that was cancelled.
  dialogs.file_name.clear();
  w.open_puzzle();
  w.save_puzzle();
  EXPECT_TRUE(screen() == before);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(FilesTest, PasteLoadsAGridOrSaysWhyNot) {
  w.controls().playing_view->setFocus();
  // The one line break comes after row 3, so the text has lines of 27 and 54 cells and not nine
  // rows.
  clipboard.text = QString(kPuzzle).insert(27, "\r\n");
  QTest::keyClick(w.controls().playing_view, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid(), kPuzzle);
  EXPECT_EQ(w.solution_digits(), kNewbieSolution);
  // A paste has no file, so the caption is title() and not a path.
  EXPECT_EQ(w.windowTitle(), w.title());

  const Screen before = screen();
  clipboard.text = "not a grid";
  QTest::keyClick(w.controls().playing_view, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].text.startsWith("Le presse-papiers"));
  EXPECT_TRUE(screen() == before);
}

// A game with clues, the player's digits (one of them wrong), a hint's digit, pencil marks and
// the puzzle's header lines.
TEST_F(FilesTest, GameFileGivesBackTheGameSaved) {
  ASSERT_TRUE(w.open_path(write("headed.sdk", "#A someone\r\n#L Easy\r\n" + image_of(kPuzzle))));
  w.controls().playing_view->setFocus();
  // Makes the cell current before sending the key, since the view acts on its current cell.
  const auto key = [this](int row, int col, Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    w.controls().playing_view->set_current(row, col);
    QTest::keyClick(w.controls().playing_view, k, mods);
  };
  key(0, 1, Qt::Key_8);                       // right
  key(0, 4, Qt::Key_9);                       // wrong
  key(0, 5, Qt::Key_1, Qt::ControlModifier);  // marks
  key(0, 5, Qt::Key_3, Qt::ControlModifier);
  key(8, 0, Qt::Key_8, Qt::ControlModifier);  // one mark alone
  // Two cells are set directly, so that the file also has to carry a hint's digit and one from the
  // solver.
  set_cells(
      w, {{{1, 0}, {1, Origin::hint, Ink::black, TypeSize::hint}}, {{1, 1}, {2, Origin::solver}}});
  // A copy of the 81 cells, compared as a whole after loading.
  const std::array<GameCell, 81> saved = w.game().cells();

  const QString path = dir.filePath("game.sdx");
  ASSERT_TRUE(w.save_grid(path));
  const QByteArray image = read(path);
  EXPECT_TRUE(image.startsWith("#A someone\r\n#L Easy\r\n#@ level -1\r\n")) << image.data();
  // The sixth cell has the marks 1 and 3: its token is e13 here and 13 in the grid row. An open
  // cell without marks is a plain e and lists nine candidates in the grid row, so this line is
  // what tells "no marks" from "nine marks".
  EXPECT_TRUE(image.contains("\r\n#~ G u G G u e13 G e e\r\n")) << image.data();
  EXPECT_TRUE(image.contains("\r\n4 u8 7 5 u9 13 2 123456789 123456789\r\n")) << image.data();

  w.new_puzzle();
  dialogs.shown.clear();
  dialogs.file_name = path;
  w.open_puzzle();
  // The text after << is built only when the check fails, so shown[0] is not read from an empty
  // list.
  EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text.toStdString();
  EXPECT_EQ(w.game().cells(), saved);
  EXPECT_EQ(w.game().header_lines(), (std::vector<std::string>{"#A someone", "#L Easy"}));
  EXPECT_EQ(w.solution_digits(), kNewbieSolution);  // from the clues, despite the wrong digit
  EXPECT_EQ(w.windowTitle(), path);
  // Loading is itself a step that can be undone, and the undo action names it.
  EXPECT_EQ(w.controls().undo_action->text(), "Annuler : Charger une grille");
  EXPECT_EQ(w.controls().playing_view->background(0, 0), kGrey);
  // The player's 8 is white, so it was not read back as a clue.
  EXPECT_EQ(w.controls().playing_view->background(0, 1), Qt::white);

  // The rule in force colours the digits; clues stay, entries can be changed.
  w.controls().verify_box->setChecked(true);
  EXPECT_EQ(w.game().cell(0, 4).ink, Ink::red);
  EXPECT_EQ(w.game().cell(0, 1).ink, Ink::green);
  // The same key does nothing to the clue 4 but empties the cell with the player's 9.
  key(0, 0, Qt::Key_Delete);
  key(0, 4, Qt::Key_Delete);
  EXPECT_EQ(w.game().cell(0, 0).digit, 4);
  EXPECT_EQ(w.game().cell(0, 4).digit, 0);

  // Saved again as it was, with the options it was saved with, byte for byte but for the time.
  w.controls().undo_action->trigger();
  w.controls().verify_box->setChecked(false);
  ASSERT_TRUE(w.save_grid(dir.filePath("again.sdx")));
  // Cuts from "#@ time " up to the line feed, so that a difference in seconds between the two
  // saves does not count.
  const auto timeless = [](QByteArray bytes) {
    const qsizetype at = bytes.indexOf("#@ time ");
    return bytes.remove(at, bytes.indexOf('\n', at) - at);
  };
  EXPECT_EQ(timeless(read(dir.filePath("again.sdx"))), timeless(image));
}

TEST_F(FilesTest, SaveOffersTheGameTypeAfterAGameAndWritesHeadersInTheGrid) {
  ASSERT_TRUE(
      w.open_path(write("headed.sdk", "#A someone <b>\r\n#D a puzzle\r\n" + image_of(kPuzzle))));
  // Header text goes into a rich text tip, so its < and > are escaped; otherwise "<b>" would be
  // taken as markup.
  EXPECT_EQ(w.toolTip(), "<qt>Auteur : someone &lt;b&gt;<br>Description : a puzzle</qt>");
  w.handle_key(Qt::Key_F1);
  EXPECT_EQ(w.toolTip(), "<qt>Author: someone &lt;b&gt;<br>Description: a puzzle</qt>");
  dialogs.file_name = dir.filePath("plain.sdk");
  w.save_puzzle();
  EXPECT_EQ(read(dialogs.file_name), "#A someone <b>\r\n#D a puzzle\r\n" + image_of(kPuzzle));
  dialogs.file_name = dir.filePath("game.sdx");
  w.save_puzzle();
  // Saved a second time, because the type offered follows the name chosen before: once a .sdx was
  // named, the box offers sdx.
  w.save_puzzle();
  EXPECT_EQ(dialogs.suffix, "sdx");
  w.new_puzzle();
  EXPECT_TRUE(w.toolTip().isEmpty());
}

TEST_F(FilesTest, CopyThenPasteIsTheIdentity) {
  QString holes = kNewbieSolution;
  // Opens the first, the middle and the last cell of the full grid.
  holes[0] = holes[40] = holes[80] = '.';
  // The grids with a lone 9 at one end would come back shifted or short if the blanks before or
  // after it were lost.
  const QString grids[] = {kPuzzle, kNewbieSolution,        QString(81, '.'),
                           holes,   QString(80, '.') + "9", "9" + QString(80, '.')};
  w.controls().playing_view->setFocus();
  for (const QString& g : grids) {
    lay(w, QString(g).replace('.', ' '));
    QTest::keyClick(w.controls().playing_view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.controls().playing_view, Qt::Key_C, Qt::ControlModifier);
    // Without this, a paste that did nothing would still pass.
    w.new_puzzle();
    dialogs.shown.clear();
    QTest::keyClick(w.controls().playing_view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid(), g);
    for (const ShownBox& b : dialogs.shown) {  // a full grid says it is complete, no more
      EXPECT_FALSE(b.text.contains("presse-papiers")) << b.text.toStdString();
    }
  }
}

TEST_F(FilesTest, CandidateGridGivesPencilMarks) {
  QByteArray text;
  for (int k = 0; k < 81; ++k) {
    // The second cell lists just 1 and 8, and the other open cells list nine digits. With the bars
    // between boxes, row 1 starts "4 18 7 | 5 ".
    text += kPuzzle[k] == '.' ? QByteArray(k == 1 ? "18" : "123456789")
                              : QByteArray(1, kPuzzle[k].toLatin1());
    text += k % 9 == 8 ? "\n" : k % 3 == 2 ? " | " : " ";
  }
  ASSERT_TRUE(w.open_path(write("candidates.txt", text)));
  EXPECT_EQ(grid(), kPuzzle);
  // Digit d is bit d of the marks, so 1 and 8 give 2 + 256 = 258.
  EXPECT_EQ(w.game().cell(0, 1).marks, (1u << 1) | (1u << 8));
  EXPECT_EQ(w.game().cell(0, 0).marks, 0);
  EXPECT_TRUE(w.game().cell(0, 0).clue());
  EXPECT_EQ(w.solution_digits(), kNewbieSolution);
}

TEST_F(FilesTest, CollectionAsksWhichPuzzleToOpen) {
  // Without its first clue this puzzle differs from kPuzzle, so the grid tells which of them was
  // opened.
  const QString second = QString(kPuzzle).replace(0, 1, ".");
  const QString path = write("set.sdm", kPuzzle.toLatin1() + "\r\n" + second.toLatin1() + "\r\n" +
                                            QByteArray(81, '.') + "\r\n");
  // Numbers count from 1, so this asks for the second of the three puzzles.
  dialogs.number_answer = 2;
  dialogs.file_name = path;
  w.open_puzzle();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.count_asked, 3);
  EXPECT_EQ(dialogs.asked[0].text, "Ce recueil contient 3 grilles. Quel numéro ouvrir ?");
  EXPECT_EQ(grid(), second);
  EXPECT_EQ(w.windowTitle(), path);

  w.handle_key(Qt::Key_F1);
  const Screen before = screen();
  dialogs.number_answer = 0;  // cancelled
  EXPECT_FALSE(w.open_path(path));
  // asked is not emptied in this test, so index 1 is the second question put.
  EXPECT_EQ(dialogs.asked[1].text,
            "This collection holds 3 puzzles. Which number do you want to open?");
  EXPECT_TRUE(screen() == before);

  // Bad and cut lines are named, and the good puzzles offered.
  const QString bad = QString(kPuzzle).replace(5, 1, "y");
  const QString cut = write("cut.sdm", kPuzzle.toLatin1() + "\n" + bad.toLatin1() + "\n" +
                                           second.toLatin1() + "\n" + kPuzzle.left(40).toLatin1());
  dialogs.number_answer = 2;
  EXPECT_TRUE(w.open_path(cut));
  EXPECT_EQ(dialogs.count_asked, 2);
  EXPECT_EQ(dialogs.asked[2].text,
            "This collection holds 2 puzzles. 2 lines are not, the first is line 2. Which number "
            "do you want to open?");
  EXPECT_EQ(grid(), second);
  w.handle_key(Qt::Key_F2);
  dialogs.number_answer = 1;
  // With a single good puzzle the question is still put when another line is bad, and it names
  // that line.
  EXPECT_TRUE(
      w.open_path(write("one.sdm", kPuzzle.toLatin1() + "\n" + kPuzzle.left(70).toLatin1())));
  EXPECT_EQ(dialogs.asked[3].text,
            "Ce recueil contient 1 grille. La ligne 2 n'en est pas une. Quel numéro ouvrir ?");
  EXPECT_EQ(grid(), kPuzzle);
}

TEST_F(FilesTest, DroppedFilesAndTextsAreMovesThatCanBeTakenBack) {
  const Screen first = screen();
  const std::array<GameCell, 81> game = w.game().cells();
  // Later checks count from here, so they do not depend on the steps the window starts with.
  const int steps = int(w.game().history().size());
  // Plays a drag from outside: the window must accept the enter event and is then sent the drop.
  // sendEvent() returns when the handler is done, so the result can be checked at once.
  const auto drop = [this](QMimeData& data) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &dropped);
  };
  QMimeData file;
  const QString path = write("dropped.sdk", "#A someone\n" + image_of(kPuzzle));
  file.setUrls({QUrl::fromLocalFile(path)});
  drop(file);
  EXPECT_EQ(grid(), kPuzzle);
  EXPECT_EQ(w.windowTitle(), path);
  EXPECT_EQ(w.toolTip(), "<qt>Auteur : someone</qt>");
  EXPECT_EQ(w.solution_digits(), kNewbieSolution);
  // The whole load is one step, however many cells it filled.
  ASSERT_EQ(int(w.game().history().size()), steps + 1);

  QMimeData text;
  text.setText(QString(kNewbieSolution).replace(0, 1, "."));
  drop(text);
  EXPECT_EQ(grid(), QString(kNewbieSolution).replace(0, 1, "."));
  EXPECT_EQ(w.windowTitle(), w.title());
  w.controls().undo_action->trigger();
  EXPECT_EQ(grid(), kPuzzle);
  w.controls().undo_action->trigger();
  // Two undos take back the two drops, and the cells, the caption and the tool tip are as at the
  // start.
  EXPECT_EQ(w.game().cells(), game);
  EXPECT_TRUE(screen() == first);
  EXPECT_TRUE(w.toolTip().isEmpty());

  // A bad file or text is told as Load and paste tell it, and changes nothing.
  QMimeData bad_file, bad_text, folder;
  bad_file.setUrls({QUrl::fromLocalFile(write("bad.sdk", "12ab"))});
  bad_text.setText("not a grid");
  folder.setUrls({QUrl::fromLocalFile(dir.path())});
  for (QMimeData* data : {&bad_file, &bad_text, &folder}) {
    dialogs.shown.clear();
    drop(*data);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::exclamation);
    EXPECT_TRUE(screen() == first);
  }
  // The folder came last in the loop, and it is reported in the words used for a file.
  EXPECT_TRUE(dialogs.shown[0].text.startsWith("Le fichier"));
  dialogs.shown.clear();
  drop(bad_text);
  EXPECT_TRUE(dialogs.shown[0].text.startsWith("Le texte déposé"))
      << dialogs.shown[0].text.toStdString();
  // Undone steps stay in the list, so the two good drops still count, while the bad ones have
  // added nothing.
  EXPECT_EQ(int(w.game().history().size()), steps + 2);  // nothing was played
}

}  // namespace

// A game file gives back the time its game had taken, and the clock runs on from it; a hostile
// time is ignored with the rest of the file read.  A grid file or a paste starts at nought, and
// taking a load back gives the game before it its time.
TEST_F(FilesTest, GameFileGivesBackItsTime) {
  GameClock::Time now{};
  // Time moves when the test changes now, so the seconds are exact and nothing has to wait.
  w.game().set_time_source([&now] { return now; });
  ASSERT_TRUE(w.open_path(write("plain.sdk", image_of(kPuzzle))));
  now += std::chrono::seconds(20);
  const QString saved = dir.filePath("saved.sdx");
  ASSERT_TRUE(w.save_grid(saved));
  const QByteArray image = read(saved);
  ASSERT_TRUE(image.contains("\r\n#@ time 20\r\n")) << image.data();
  // Gives the saved file with another value in its time line and the rest unchanged.
  const auto with_time = [&](const char* time) {
    return QByteArray(image).replace("#@ time 20", QByteArray("#@ time ") + time);
  };
  // Twenty nines do not fit in 64 bits. That value, the negative one and the word start the clock
  // at 0, and the grid still opens without a box.
  const struct {
    QString name;
    QByteArray bytes;
    long long seconds;
  } cases[] = {{"timed.sdx", with_time("754"), 754},
               {"negative.sdx", with_time("-754"), 0},
               {"huge.sdx", with_time("99999999999999999999"), 0},
               {"word.sdx", with_time("soon"), 0},
               {"plain.sdk", image_of(kPuzzle), 0}};
  for (const auto& c : cases) {
    // These 5 s pass before the load and must not count for the new game.
    now += std::chrono::seconds(5);
    dialogs.shown.clear();
    ASSERT_TRUE(w.open_path(write(c.name, c.bytes))) << c.name.toStdString();
    EXPECT_TRUE(dialogs.shown.empty()) << c.name.toStdString();
    EXPECT_EQ(grid(), kPuzzle) << c.name.toStdString();
    now += std::chrono::seconds(3);
    // 754 + 3 = 757 for the valid time, and 0 + 3 = 3 for the others.
    EXPECT_EQ(w.game().elapsed().count(), c.seconds + 3) << c.name.toStdString();
  }

  // now does not move between this load and the undo, so the game brought back has the time at
  // which it was left.
  ASSERT_TRUE(w.open_path(dir.filePath("timed.sdx")));
  w.controls().undo_action->trigger();
  EXPECT_EQ(w.game().elapsed().count(), 3);  // the grid file's game, left after 3 s
  w.controls().playing_view->setFocus();
  // The pasted text carries 754 s too, but 0 is expected below: a paste takes the cells and not
  // the time.
  clipboard.text = QString::fromLatin1(with_time("754"));
  QTest::keyClick(w.controls().playing_view, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid(), kPuzzle);
  EXPECT_EQ(w.game().elapsed().count(), 0);
}
