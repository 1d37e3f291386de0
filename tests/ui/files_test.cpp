#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "../write_failures.h"
#include "window_fixture.h"

namespace {

// Bank entry 1 with its clues shown.
const QString kPuzzle =
    "4.75..2....38.9.5.695.2....5.41...9..3.....1..1...43.6....4.861.5.3.69....6..75.3";
const QColor kGrey(224, 224, 224);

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
  QTemporaryDir dir;

  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  static QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QString grid() const {
    QString g;
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) g += w.MSF->text(r, c) == " " ? "." : w.MSF->text(r, c);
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
  Screen screen() const { return {grid(), w.windowTitle(), w.chaine_solution(), w.Label->text()}; }
};

TEST_F(FilesTest, SaveWritesNineLinesAndNeverShiftsDigits) {
  w.CreateGrille(QString(kPuzzle).replace('.', ' '));
  const QString path = dir.filePath("saved.sdk");
  dialogs.file_name = path;
  w.sauve_Click();
  EXPECT_EQ(read(path), image_of(kPuzzle));
  EXPECT_EQ(dialogs.filters.back(), "Sudoku files (.sdk) (*.sdk);;Sudoku games (.sdx) (*.sdx)");
  EXPECT_EQ(dialogs.suffix, "sdk");  // a name typed without an extension gets it

  w.Command1_Click();
  w.Command6_Click();  // the name chosen last is offered again
  EXPECT_EQ(dialogs.offered.back(), path);
  EXPECT_EQ(grid(), kPuzzle);
  EXPECT_EQ(w.windowTitle(), path);
  EXPECT_EQ(w.Label->text(), " 34 indices");
  EXPECT_EQ(w.chaine_solution(), kNewbieSolution);  // learnt without being shown
  for (int c : {0, 2}) EXPECT_EQ(w.MSF->background(0, c), kGrey);
  EXPECT_EQ(w.MSF->background(0, 1), Qt::white);
  EXPECT_TRUE(dialogs.shown.empty());
}

// Two 4s in row 1: both clues show the conflict in red, on their grey.
TEST_F(FilesTest, LoadedConflictIsMarkedAtOnce) {
  QString puzzle = kPuzzle;
  puzzle[8] = '4';
  EXPECT_TRUE(w.ouvrir(write("conflict.sdk", image_of(puzzle))));
  for (int c = 0; c < 9; ++c) {
    const QColor expected = c == 0 || c == 8 ? QColor(Qt::red) : QColor(Qt::black);
    if (w.partie().cell(0, c).chiffre != 0) {
      EXPECT_EQ(w.MSF->text_colour(0, c), expected) << c;
    }
  }
  EXPECT_EQ(w.MSF->background(0, 8), kGrey);
}

TEST_F(FilesTest, LoadingIsLooseAboutLayout) {
  QByteArray cr_only = image_of(kPuzzle);
  cr_only.replace("\r\n", "\r");
  const QByteArray zeros = QByteArray(kPuzzle.toLatin1()).replace('.', '0');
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
    EXPECT_TRUE(w.ouvrir(write(c.name, c.bytes))) << c.name;
    EXPECT_EQ(grid(), c.grid) << c.name;
    EXPECT_EQ(w.Label->text(), c.clues) << c.name;
  }
  EXPECT_EQ(w.MSF->background(8, 8), Qt::white);  // the short file's missing cells stay open
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FilesTest, BadFilesAreReportedAndChangeNothing) {
  QByteArray binary(300, '\0');
  for (int i = 0; i < binary.size(); ++i) binary[i] = char(i * 37);
  const QString paths[] = {write("empty.sdk", ""), write("blanks.sdk", "  \r\n \n"),
                           write("letters.sdk", "ab12"), write("binary.sdk", binary),
                           dir.filePath("missing.sdk"), dir.path()};
  w.partie().chaine_solution = QString("123").toStdString();
  const Screen before = screen();
  for (const QString& path : paths) {
    dialogs.shown.clear();
    EXPECT_FALSE(w.ouvrir(path)) << path.toStdString();
    ASSERT_EQ(dialogs.shown.size(), 1u) << path.toStdString();
    EXPECT_TRUE(dialogs.shown[0].text.contains(path)) << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(dialogs.shown[0].icon, Icone::exclamation);
    EXPECT_TRUE(screen() == before) << path.toStdString();
  }
  EXPECT_TRUE(dialogs.shown[0].text.startsWith("Le fichier"));
  w.Form_KeyDown(Qt::Key_F1);
  dialogs.shown.clear();
  w.ouvrir(paths[2]);
  EXPECT_EQ(dialogs.shown[0].text,
            "The file \"" + paths[2] + "\" holds no grid: the character \"a\" has no meaning in one.");
}

TEST_F(FilesTest, CommandLineOpensAQuotedPathAndKeepsThePuzzleWhenItCannot) {
  const QString path = write("quoted name.sdk", image_of(kPuzzle));
  const QString inner = write("a \"b\".sdk", image_of(kPuzzle));
  for (const QString& line : {"\"" + path + "\"", inner, "\"" + inner + "\""}) {
    w.Command1_Click();
    dialogs.shown.clear();
    w.ouvre_ligne_de_commande(line);
    EXPECT_TRUE(dialogs.shown.empty()) << line.toStdString();
    EXPECT_EQ(grid(), kPuzzle);
    EXPECT_EQ(w.chaine_solution(), kNewbieSolution);
  }

  w.Command1_Click();
  const Screen puzzle = screen();
  w.ouvre_ligne_de_commande(dir.filePath("nothing here.sdk"));
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(screen() == puzzle);
}

// None of them may block the window: a FIFO without a writer would wait in the open for ever,
// a device would be read without end.
TEST_F(FilesTest, FifoFolderAndDeviceAreNotRegularFilesWhereverTheyAreNamed) {
  const QString fifo = dir.filePath("fifo.sdk");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const Screen before = screen();
  const std::function<void(const QString&)> ways[] = {
      [this](const QString& path) {
        dialogs.file_name = path;
        w.Command6_Click();
      },
      [this](const QString& path) { w.ouvre_ligne_de_commande(path); },
      [this](const QString& path) { w.ouvre_ligne_de_commande('"' + path + '"'); },
  };
  for (const QString& path : {fifo, dir.path(), QStringLiteral("/dev/zero")}) {
    for (const auto& open : ways) {
      dialogs.shown.clear();
      open(path);
      ASSERT_EQ(dialogs.shown.size(), 1u) << path.toStdString();
      EXPECT_EQ(dialogs.shown[0].text, "Le fichier « " + path +
                                           " » ne peut pas être lu : ce n'est pas un fichier "
                                           "ordinaire");
      EXPECT_EQ(dialogs.shown[0].icon, Icone::exclamation);
      EXPECT_TRUE(screen() == before) << path.toStdString();
    }
  }
  w.Form_KeyDown(Qt::Key_F1);
  dialogs.shown.clear();
  w.ouvrir(fifo);
  EXPECT_EQ(dialogs.shown[0].text,
            "The file \"" + fifo + "\" cannot be read: it is not a regular file");
}

// Every failure is real for root too: a file size limit stops the write as a full disk does.
TEST_F(FilesTest, FailedSaveKeepsTheOldFileAndSaysSo) {
  const QString path = write("keep.sdk", "old contents");
  {
    const FileSizeLimit limit(16);
    EXPECT_FALSE(w.Save_Grille(path));
  }
  EXPECT_EQ(read(path), "old contents");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, Icone::critique);
  EXPECT_TRUE(dialogs.shown[0].text.startsWith("La grille n'a pas pu être enregistrée dans « " +
                                               path + " » : "))
      << dialogs.shown[0].text.toStdString();

  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  if (!QFileInfo(dir.path()).isWritable()) {  // root ignores the bits
    dialogs.shown.clear();
    EXPECT_FALSE(w.Save_Grille(path));
    EXPECT_EQ(read(path), "old contents");
    EXPECT_EQ(dialogs.shown.size(), 1u);
  }
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner);
  dialogs.shown.clear();
  EXPECT_FALSE(w.Save_Grille(dir.filePath("no/such/folder/grid.sdk")));
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_FALSE(QFile::exists(dir.filePath("no")));
}

TEST_F(FilesTest, SaveOnAFullDiskKeepsTheOldFileAndSaysSo) {
  const FullDisk disk(dir.path().toStdString(), "old.sdk", "OLD\n");
  if (!disk.why_not.empty()) GTEST_SKIP() << disk.why_not;
  dialogs.file_name = dir.filePath("old.sdk");
  w.sauve_Click();
  EXPECT_EQ(read(dialogs.file_name), "OLD\n");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].icon, Icone::critique);
  EXPECT_TRUE(dialogs.shown[0].text.contains(dialogs.file_name));
}

TEST_F(FilesTest, CancelledDialogsChangeNothing) {
  const Screen before = screen();
  dialogs.file_name.clear();
  w.Command6_Click();
  w.sauve_Click();
  EXPECT_TRUE(screen() == before);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(FilesTest, PasteLoadsAGridOrSaysWhyNot) {
  w.MSF->setFocus();
  clipboard.text = QString(kPuzzle).insert(27, "\r\n");
  QTest::keyClick(w.MSF, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid(), kPuzzle);
  EXPECT_EQ(w.chaine_solution(), kNewbieSolution);
  EXPECT_EQ(w.windowTitle(), w.titre);

  const Screen before = screen();
  clipboard.text = "not a grid";
  QTest::keyClick(w.MSF, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].text.startsWith("Le presse-papiers"));
  EXPECT_TRUE(screen() == before);
}

}  // namespace
