// Where the Help button finds its documents: beside the program in a build tree, in the data
// folder of an installed program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/about.h"

namespace {

// A prefix laid out as an installation makes it: bin/ for the program, share/sudoku/ for its data.
class InstalledTree : public ::testing::Test {
 protected:
  QTemporaryDir prefix;
  QString program_dir = prefix.filePath(QStringLiteral(SUDOKU_INSTALL_BINDIR));
  QString data_dir = prefix.filePath(QStringLiteral(SUDOKU_INSTALL_DATADIR "/sudoku"));

  void SetUp() override {
    ASSERT_TRUE(prefix.isValid());
    ASSERT_TRUE(QDir().mkpath(program_dir));
    ASSERT_TRUE(QDir().mkpath(data_dir));
  }
  static void put(const QString& folder, const char* name) {
    QFile file(QDir(folder).filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
};

TEST_F(InstalledTree, HelpDocument_InstalledDataFolderWhenNotBesideTheProgram) {
  put(data_dir, "Sudoku_En.pdf");
  EXPECT_EQ(help_document(program_dir, QStringLiteral("Sudoku_En.pdf")),
            QDir(data_dir).filePath(QStringLiteral("Sudoku_En.pdf")));
}

TEST_F(InstalledTree, HelpDocument_TheProgramsOwnFolderComesFirst) {
  put(data_dir, "Sudoku_Fr.pdf");
  put(program_dir, "Sudoku_Fr.pdf");
  EXPECT_EQ(help_document(program_dir, QStringLiteral("Sudoku_Fr.pdf")),
            QDir(program_dir).filePath(QStringLiteral("Sudoku_Fr.pdf")));
}

// Only the document asked for counts: the other language's file does not redirect the lookup.
TEST_F(InstalledTree, HelpDocument_MissingEverywhere_IsAskedForBesideTheProgram) {
  put(data_dir, "Sudoku_Fr.pdf");
  EXPECT_EQ(help_document(program_dir, QStringLiteral("Sudoku_En.pdf")),
            QDir(program_dir).filePath(QStringLiteral("Sudoku_En.pdf")));
}

}  // namespace
