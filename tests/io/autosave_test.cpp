// The game kept in the data folder, the record of finished games and the player's settings.
#include "io/autosave.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "io/game_file.h"
#include "io/records_file.h"
#include "io/settings_store.h"

namespace {

// A complete valid grid, row by row; the saved games below are made from it by emptying or
// exchanging cells.
const std::string kSolved =
    "435269781682571493197834562826195347374682915951743628519326874248957136763418259";

// Leaves the first open cells empty and fills the rest, with clues at even places and the player's
// digits at odd ones, so that both origins pass through the file.
std::array<GameCell, 81> cells_of(const std::string& grid, std::size_t open) {
  std::array<GameCell, 81> cells{};
  for (std::size_t k = 0; k < 81; ++k) {
    if (k < open) continue;
    cells[k].digit = grid[k] - '0';
    cells[k].origin = k % 2 == 0 ? Origin::clue : Origin::player;
  }
  return cells;
}

// Opening with WriteOnly empties a file that is already there. The ASSERT leaves only this helper,
// not the test that called it.
void write(const QString& path, const std::string& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), qint64(bytes.size()));
}

// A missing file and an empty one both give an empty array, so tests that must tell them apart ask
// QFile::exists.
QByteArray read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The timer of the autosave needs an event loop.
QCoreApplication& application() {
  // QCoreApplication keeps references to argc and argv, so they must live as long as it does;
  // hence the statics.
  static int argc = 1;
  static char name[] = "io_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app =
      QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  return app ? *app : *QCoreApplication::instance();
}

}  // namespace

TEST(GameDetailsTest, RoundTripAndUnreadableLinesKeepTheirValue) {
  GameDetails d;
  d.chosen_level = 3;
  d.clue_colour = {224, 224, 224};
  d.protect_clues = false;
  d.verify_on_the_fly = true;
  d.show_candidates = true;
  d.seconds = 754;
  d.solution_digits = kSolved;
  const std::vector<std::string> lines = detail_lines(d);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  const GameDetails back = read_details(text);
  EXPECT_EQ(detail_lines(back), lines) << text;

  // Each line here fails in its own way: a level out of range, two colour parts instead of three,
  // a negative time, too few options, a short solution, an unknown key. The values of d, passed as
  // the second argument, must all survive.
  const GameDetails fallback = read_details(
      "#@ level 9\n#@ clues 1 2\n#@ time -3\n#@ options 1 1\n#@ solution 123\n#@ what 1\n", d);
  EXPECT_EQ(detail_lines(fallback), lines);
  EXPECT_EQ(read_details("#@ time 61\n").seconds, 61);
  EXPECT_EQ(read_details("#@ time 61\n").chosen_level, -1);
  // -1 is a valid level, so it replaces the 3 that d holds.
  EXPECT_EQ(read_details("#@ level -1\n", d).chosen_level, -1);
  // A time no game takes, or that is no whole number, keeps the time before it.
  for (const char* time : {"-1", "12abc", "1e3", "x", "", "99999999999999999999",
                           "9000000000000000000", "86400001"}) {
    EXPECT_EQ(read_details("#@ time " + std::string(time) + "\r\n", d).seconds, 754) << time;
  }
  EXPECT_EQ(read_details("#@ time 86400000 \r\n", d).seconds, 86400000);
}

// The game file with its details reads back as the same game; the reader takes the details lines
// for comments.
TEST(AutosaveTest, SavedGameStateByWhatTheFileHolds) {
  QTemporaryDir dir;
  const QString path = dir.filePath("game.sdx");
  GameDetails details;
  details.seconds = 99;
  const auto image = [&](const std::array<GameCell, 81>& cells) {
    return game_file_image(cells, detail_lines(details));
  };
  struct Case {
    const char* what;
    // No value means that no file is written at all; an empty string writes an empty file, which
    // counts as damaged.
    std::optional<std::string> bytes;
    SavedGame state;
  };
  std::string conflict = kSolved;
  // Exchanging the first two digits keeps row 1 complete but puts a second 3 in column 1 and a
  // second 4 in column 2. The grid is full yet wrong, so the game is still unfinished.
  std::swap(conflict[0], conflict[1]);
  const Case cases[] = {
      {"none", std::nullopt, SavedGame::none},
      {"unfinished", image(cells_of(kSolved, 3)), SavedGame::unfinished},
      {"full with a repeat", image(cells_of(conflict.substr(0, 2) + kSolved.substr(2), 0)),
       SavedGame::unfinished},
      {"finished", image(cells_of(kSolved, 0)), SavedGame::finished},
      {"damaged", std::string("\x01\x02 not a game"), SavedGame::damaged},
      {"empty", std::string(), SavedGame::damaged},
      {"a plain grid", kSolved.substr(0, 40), SavedGame::damaged},
  };
  for (const Case& c : cases) {
    // The file of the case before must go, or the case without a file would read it.
    QFile::remove(path);
    if (c.bytes) write(path, *c.bytes);
    const SavedRead saved = read_saved_game(path);
    EXPECT_EQ(saved.state, c.state) << c.what;
    if (c.state == SavedGame::unfinished) {
      EXPECT_EQ(saved.details.seconds, 99) << c.what;
    }
  }
  EXPECT_EQ(read_saved_game(dir.path()).state, SavedGame::damaged);  // a folder
  QFile::remove(path);
  write(path, image(cells_of(kSolved, 3)));
  EXPECT_EQ(read_saved_game(path).read.cells, cells_of(kSolved, 3));
}

TEST(AutosaveTest, SetAsideMovesTheDamagedFileBesideItself) {
  QTemporaryDir dir;
  const QString path = dir.filePath("game-in-progress.sdx");
  write(path, "damaged");
  const QString aside = set_aside(path);
  ASSERT_FALSE(aside.isEmpty());
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(QFileInfo(aside).dir(), QDir(dir.path()));
  // Only the start and the end of the new name are checked, as the part between them is not fixed.
  EXPECT_TRUE(QFileInfo(aside).fileName().startsWith("game-in-progress-damaged-"))
      << aside.toStdString();
  EXPECT_TRUE(aside.endsWith(".sdx"));
  EXPECT_EQ(read(aside), "damaged");
  EXPECT_TRUE(set_aside(path).isEmpty());  // nothing there to move
}

TEST(AutosaveTest, QuickRequestsMakeOneWriteAndFlushWritesAtOnce) {
  application();
  QTemporaryDir dir;
  // Neither folder exists yet; the saver has to make them before it can write.
  const QString path = dir.filePath("sub/folder/game.sdx");
  int images = 0;
  // The image is the number of times it was asked for, so the file's content tells which call
  // wrote it.
  Autosaver saver(
      path, [&] { return QByteArray::number(++images); }, 20, nullptr);
  for (int k = 0; k < 5; ++k) saver.request();
  EXPECT_FALSE(QFile::exists(path));
  // This runs the event loop until the file appears. Content 1 shows that five requests led to a
  // single image.
  QTRY_COMPARE_WITH_TIMEOUT(read(path), QByteArray("1"), 2000);
  EXPECT_FALSE(saver.pending());
  EXPECT_TRUE(saver.flush());  // nothing pending: nothing written
  EXPECT_EQ(images, 1);
  saver.request();
  EXPECT_TRUE(saver.flush());
  EXPECT_EQ(read(path), "2");
  // Waits well past the saver's delay of 20: a timer still running after the flush would ask for a
  // third image.
  QTest::qWait(60);
  EXPECT_EQ(images, 2);
}

TEST(AutosaveTest, FailedWriteIsToldAndKeepsTheOldFile) {
  QTemporaryDir dir;
  // A regular file stands where the path needs a folder, so the write fails whatever the user's
  // rights are.
  const QString blocker = dir.filePath("file");
  write(blocker, "x");
  Autosaver saver(
      blocker + "/game.sdx", [] { return QByteArray("new"); }, 1000, nullptr);
  QString told;
  // The lambda is called directly while flush runs, so told is already set when flush returns.
  QObject::connect(&saver, &Autosaver::failed, [&](const QString& why) { told = why; });
  saver.request();
  EXPECT_FALSE(saver.flush());
  EXPECT_FALSE(told.isEmpty());
  EXPECT_EQ(read(blocker), "x");
}

// What the start would not read back is not written: the game kept stays.
TEST(AutosaveTest, GameLargerThanTheStartReadsIsNotWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath("game.sdx");
  write(path, "kept");
  // One byte over the limit is enough to be refused.
  Autosaver saver(
      path, [] { return QByteArray(qsizetype(grid_file_max_bytes) + 1, '#'); }, 1000, nullptr);
  QString told;
  QObject::connect(&saver, &Autosaver::failed, [&](const QString& why) { told = why; });
  saver.request();
  EXPECT_FALSE(saver.flush());
  EXPECT_EQ(told, "larger than 64 MiB");
  EXPECT_EQ(read(path), "kept");
}

// Each game is added at the end, after what others wrote there meanwhile, even a cut line.
TEST(RecordsFileTest, GamesAreAddedToTheFileNeverRewritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath("data/finished-games.txt");
  // A missing file is no trouble: it reads as an empty record.
  const RecordsRead none = load_records(path);
  EXPECT_EQ(none.state, RecordsRead::State::read);
  EXPECT_TRUE(none.records.games().empty());
  // An empty string means success; otherwise the text tells what went wrong.
  EXPECT_EQ(append_record(path, {1, 300, false}), QString());
  write(path, (read(path) + "2 77 0\n4 12").toStdString());  // another window's game, and a cut one
  EXPECT_EQ(append_record(path, {3, 1200, true}), QString());
  EXPECT_EQ(read(path), "1 300 0\n2 77 0\n4 12\n3 1200 1\n");
  EXPECT_EQ(load_records(path).records.games().size(), 3u);  // the cut line is left out
}

// A record that cannot be read is never written over: a regular file is set aside whole, anything
// else is left alone and nothing is recorded.
TEST(RecordsFileTest, UnreadableRecordIsSetAsideOrLeftAlone) {
  QTemporaryDir dir;
  const QString path = dir.filePath("finished-games.txt");
  // A line is 8 bytes, so 4 MiB holds 524288 of them; the extra one takes the file just past the
  // limit.
  const QByteArray huge = QByteArray("1 300 0\n").repeated((4 << 20) / 8 + 1);
  write(path, huge.toStdString());
  const RecordsRead large = load_records(path);
  EXPECT_EQ(large.state, RecordsRead::State::set_aside);
  EXPECT_EQ(large.problem, FileProblem::too_large);
  EXPECT_TRUE(large.records.games().empty());
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(read(large.aside), huge);
  EXPECT_TRUE(QFileInfo(large.aside).fileName().startsWith("finished-games-damaged-"));

  // The path is free again because the large file was moved away, so a folder can take its place.
  ASSERT_TRUE(QDir().mkdir(path));
  const RecordsRead folder = load_records(path);
  EXPECT_EQ(folder.state, RecordsRead::State::left_alone);
  EXPECT_EQ(folder.problem, FileProblem::not_regular);
  EXPECT_FALSE(append_record(path, {1, 300, false}).isEmpty());
  EXPECT_TRUE(QFileInfo(path).isDir());
}

// No game is added past what the reader takes: the file stays readable.
TEST(RecordsFileTest, FullRecordIsNotAddedTo) {
  QTemporaryDir dir;
  const QString path = dir.filePath("finished-games.txt");
  // Exactly 4 MiB: still readable, but with no room for another line.
  const QByteArray full = QByteArray("1 300 0\n").repeated((4 << 20) / 8);
  write(path, full.toStdString());
  EXPECT_EQ(append_record(path, {1, 300, false}), "larger than 4 MiB");
  EXPECT_EQ(read(path), full);
  EXPECT_EQ(load_records(path).state, RecordsRead::State::read);
}

TEST(SettingsStoreTest, FirstStartThenWhatWasSavedAndOutOfRangeValuesIgnored) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("sudoku.ini");
  SettingsPreferenceStore store(ini);
  EXPECT_EQ(store.load(), Preferences{});
  Preferences p;
  p.language = "En";
  p.chosen_level = 4;
  p.protect_clues = false;
  p.verify_on_the_fly = true;
  p.show_candidates = true;
  p.auto_clean = true;
  p.highlight_units = false;
  p.highlight_digits = false;
  p.conflict_sign = false;
  p.clock_shown = false;
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  p.geometry = std::string("\x01\x00\xff geometry", 12);
  store.save(p);
  // A second store on the same path shows that the values come from the file and not from the
  // first store's memory.
  EXPECT_EQ(SettingsPreferenceStore(ini).load(), p);

  // Neither the language nor the level is one the program knows, so both fall back to their
  // first-start values.
  write(ini, "[General]\nlanguage=de\nlevel=7\n");
  EXPECT_EQ(store.load(), Preferences{});
}

// A FIFO, a folder or a huge file in the settings' place: the first-start choices at once (a
// FIFO once held the start for ever), the trouble told, and the file left as it is.
TEST(SettingsStoreTest, WhatIsNoSettingsFileIsLeftAloneAndReadsAsTheFirstStart) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("fifo.conf"), folder = dir.filePath("folder.conf"),
                huge = dir.filePath("huge.conf");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkdir(folder));
  // The file begins with a valid language line, so a load that read it in spite of its size would
  // return En and be noticed.
  const QByteArray big = "[General]\nlanguage=En\n" + QByteArray(1 << 20, '#');
  write(huge, big.toStdString());
  const std::pair<QString, StoreTrouble::Kind> cases[] = {{fifo, StoreTrouble::not_regular},
                                                          {folder, StoreTrouble::not_regular},
                                                          {huge, StoreTrouble::too_large}};
  Preferences changed;
  changed.language = "En";
  for (const auto& [path, kind] : cases) {
    SettingsPreferenceStore store(path);
    EXPECT_EQ(store.load(), Preferences{}) << path.toStdString();
    EXPECT_EQ(store.trouble().kind, kind) << path.toStdString();
    EXPECT_EQ(store.trouble().where, path.toStdString());
    // Saving reports success although the file must stay untouched, which the checks after the
    // loop confirm.
    EXPECT_TRUE(store.save(changed));
  }
  // The path must still exist without being a regular file: a save that replaced the FIFO would
  // make isFile true.
  EXPECT_TRUE(QFileInfo(fifo).isFile() == false && QFileInfo(fifo).exists());
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(read(huge), big);
}
