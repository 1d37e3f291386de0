// The clock, the record of finished games, the choice of what opens at start and the game taken
// up again.
#include <gtest/gtest.h>

#include <limits>

#include "game/clock.h"
#include "game/game_model.h"
#include "game/records.h"
#include "game/resume.h"

namespace {

using std::chrono::seconds;
// Times in these tests are offsets from this fixed point, so no test has to wait for real time to
// pass.
const GameClock::Time t0{};

}  // namespace

// The 100 seconds given to restart count as already played. Pausing at 10 freezes the total at
// 110, and it stays there until both reasons to stop are lifted at 50. Five more seconds then give
// 115.
TEST(GameClockTest, StandsStillWhilePausedOrMinimisedAndGoesOnAfter) {
  GameClock clock;
  clock.restart(t0, seconds(100));
  EXPECT_EQ(clock.elapsed(t0 + seconds(10)), seconds(110));
  clock.set_stop(GameClock::paused, true, t0 + seconds(10));
  clock.set_stop(GameClock::minimised, true, t0 + seconds(20));
  clock.set_stop(GameClock::paused, false, t0 + seconds(30));  // still minimised
  EXPECT_FALSE(clock.running());
  EXPECT_EQ(clock.elapsed(t0 + seconds(40)), seconds(110));
  clock.set_stop(GameClock::minimised, false, t0 + seconds(50));
  EXPECT_EQ(clock.elapsed(t0 + seconds(55)), seconds(115));
  clock.set_stop(GameClock::paused, true, t0 + seconds(60));
  clock.set_stop(GameClock::paused, true, t0 + seconds(70));  // twice is once
  clock.set_stop(GameClock::paused, false, t0 + seconds(80));
  // The clock ran from 50 to 60, so 110 + 10 = 120. The second pause at 70 must neither count the
  // seconds since 60 nor need a second release.
  EXPECT_EQ(clock.elapsed(t0 + seconds(80)), seconds(120));
}

TEST(GameClockTest, FinishedStopsUntilTheNextGame) {
  GameClock clock;
  clock.restart(t0);
  clock.set_stop(GameClock::finished, true, t0 + seconds(75));
  EXPECT_EQ(clock.elapsed(t0 + seconds(500)), seconds(75));
  // A restart without a second argument begins from zero and lifts the finished stop, so the 75
  // seconds of the last game do not carry over.
  clock.restart(t0 + seconds(600));
  EXPECT_TRUE(clock.running());
  EXPECT_EQ(clock.elapsed(t0 + seconds(601)), seconds(1));
}

TEST(GameClockTest, TextInMinutesThenHours) {
  // 754 is 12 x 60 + 34. 3599 is the last second shown without hours, 3723 is 3600 + 2 x 60 + 3,
  // and a negative time reads as zero.
  const std::pair<long long, const char*> cases[] = {{0, "00:00"},      {59, "00:59"},
                                                     {754, "12:34"},    {3599, "59:59"},
                                                     {3723, "1:02:03"}, {-5, "00:00"}};
  for (const auto& [s, text] : cases) EXPECT_EQ(clock_text(seconds(s)), text) << s;
}

TEST(GameRecordsTest, CountBestAndMedianPerLevelWithAndWithoutHints) {
  GameRecords records;
  // The times are added out of order, so the median has to come from sorted values: 100, 200, 300,
  // 400 gives (200 + 300) / 2 = 250.
  for (long long s : {300, 100, 200, 400}) records.add({2, s, false});
  records.add({2, 50, true});
  records.add({1, 999, false});
  const RecordSummary plain = records.summary(2, false);
  EXPECT_EQ(plain.count, 4);
  EXPECT_EQ(plain.best, 100);
  EXPECT_EQ(plain.median, 250);  // the mean of the two middle times
  const RecordSummary helped = records.summary(2, true);
  EXPECT_EQ(helped.count, 1);
  EXPECT_EQ(helped.best, 50);
  EXPECT_EQ(helped.median, 50);
  // With no games there is no best or median at all, which keeps an empty level distinct from a
  // time of 0.
  const RecordSummary none = records.summary(4, false);
  EXPECT_EQ(none.count, 0);
  EXPECT_FALSE(none.best.has_value());
  EXPECT_FALSE(none.median.has_value());
}

// Two times near the largest the record holds: their mean does not overflow.
TEST(GameRecordsTest, MedianOfTimesNearTheLimit) {
  constexpr long long kMax = std::numeric_limits<long long>::max();
  GameRecords records;
  records.add({2, kMax, false});
  records.add({2, kMax - 2, false});
  // Adding the two times before halving would overflow a signed 64-bit integer. They differ by 2,
  // so the exact mean is the whole number between them.
  EXPECT_EQ(records.summary(2, false).median, kMax - 1);
}

TEST(GameRecordsTest, TextRoundTripSkipsDamagedLines) {
  GameRecords records;
  records.add({0, 61, true});
  records.add({4, 3600, false});
  records.add({7, 10, false});  // no such level: not kept
  EXPECT_EQ(records.text(), "0 61 1\n4 3600 0\n");
  // The lines dropped have, in turn, a time that is no number, a hint flag other than 0 or 1, a
  // negative time, a fourth field and nothing at all. The last line is kept although no newline
  // ends it.
  const GameRecords back =
      GameRecords::from_text(records.text() + "3 x 0\n2 5 2\n1 -4 0\n2 5 0 9\n\n1 7 0");
  ASSERT_EQ(back.games().size(), 3u);
  EXPECT_EQ(back.text(), "0 61 1\n4 3600 0\n1 7 0\n");
}

TEST(StartChoiceTest, ResumesOnlyAnUnfinishedGameAndSetsADamagedOneAside) {
  using O = StartChoice;
  struct Case {
    bool named, force_new;
    SavedGame saved;
    StartChoice expected;
  };
  // The second expected value tells whether the saved game is set aside. It depends on the damage
  // alone, so it stays true even when a named file or a forced new puzzle opens instead.
  const Case cases[] = {
      {false, false, SavedGame::unfinished, {O::saved_game, false}},
      {false, false, SavedGame::finished, {O::new_puzzle, false}},
      {false, false, SavedGame::damaged, {O::new_puzzle, true}},
      {false, false, SavedGame::none, {O::new_puzzle, false}},
      {false, true, SavedGame::unfinished, {O::new_puzzle, false}},
      {false, true, SavedGame::damaged, {O::new_puzzle, true}},
      {true, false, SavedGame::unfinished, {O::named_file, false}},
      {true, false, SavedGame::damaged, {O::named_file, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(start_choice(c.named, c.force_new, c.saved), c.expected)
        << c.named << c.force_new << int(c.saved);
  }
}

namespace {

class TellingHost : public GameHost {
 public:
  std::vector<std::string> shown;
  void focus_playing_grid() override {}
  Reply message(std::string_view text, MessageIcon, MessageButtons) override {
    shown.emplace_back(text);
    return Reply::ok;
  }
  // The leading space matters, since this text is joined directly to the end of the completion
  // message.
  std::string completion_note() override { return " en 12:34"; }
};

// The last digit is 9, so the tests below blank index 80 and finish the grid by typing 9 at row 8,
// column 8.
const std::string kSolved =
    "435269781682571493197834562826195347374682915951743628519326874248957136763418259";

}  // namespace

TEST(ResumedGameTest, TakesCellsColourAndSolutionWithoutAMove) {
  GameModel game;
  // This puts a step in the history first, so the empty history checked at the end shows that
  // resuming drops earlier steps.
  game.new_puzzle(std::string(81, ' '), kSolved);
  std::array<GameCell, 81> cells{};
  cells[0].digit = 4;
  cells[0].origin = Origin::clue;
  cells[1].digit = 4;  // repeats the clue: red
  cells[1].origin = Origin::player;
  // Bit d stands for digit d, so this cell carries marks 5 and 7, the value 32 + 128 = 160.
  cells[2].marks = (1u << 5) | (1u << 7);
  game.resume_saved(cells, {"#A someone"}, level_colours[4], kSolved);
  EXPECT_EQ(game.cell(0, 0).digit, 4);
  EXPECT_EQ(game.cell(0, 1).ink, Ink::red);
  EXPECT_EQ(game.cell(0, 2).marks, cells[2].marks);
  EXPECT_EQ(game.clue_colour(), level_colours[4]);
  EXPECT_EQ(game.solution_digits(), kSolved);
  EXPECT_EQ(game.header_lines(), std::vector<std::string>{"#A someone"});
  EXPECT_EQ(game.history().size(), 0u);  // nothing to take back to the puzzle before
}

TEST(ResumedGameTest, FullGridSaysWhatTheHostAddsOnlyWhenItKeepsTheRule) {
  GameModel game;
  TellingHost host;
  game.set_host(&host);
  game.set_language(Language::fr);
  for (const bool valid : {true, false}) {
    std::string puzzle = kSolved;
    // Row 1 already has a 9 at index 5, so the grid still fills up but breaks the rule, and the
    // host's note must be left out.
    if (!valid) puzzle[0] = '9';
    puzzle[80] = ' ';
    game.new_puzzle(puzzle, kSolved);
    game.select({8, 8}, {8, 8});
    host.shown.clear();
    game.type_digit(9);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0], valid ? "Grille terminée!! en 12:34" : "Grille impossible à résoudre");
  }
}

namespace {

// Takes each game finished into the record, as the window does.
class RecordKeeper : public GameHost {
 public:
  // Only a reference is held, so the model must outlive the keeper.
  explicit RecordKeeper(GameModel& game) : game_(game) {}
  std::vector<FinishedGame> games;
  void focus_playing_grid() override {}
  Reply message(std::string_view, MessageIcon, MessageButtons) override { return Reply::ok; }
  std::string completion_note() override {
    // A finish that is not to be recorded comes back empty, and the list then stays as it was.
    if (const auto game = game_.record_finish()) games.push_back(*game);
    return {};
  }

 private:
  GameModel& game_;
};

}  // namespace

// A game finished, taken back across a new puzzle and finished again is still one game of its
// own level; each new puzzle is a game of its own, and a grid read belongs to no level.
TEST(GameRecordsTest, AFinishedGameCountsOnceUnderTheLevelThatMadeIt) {
  GameModel game;
  GameClock::Time now = t0;
  // The lambda reads now by reference, so adding to now is what moves the game's clock.
  game.set_time_source([&now] { return now; });
  RecordKeeper keeper(game);
  game.set_host(&keeper);
  std::string almost = kSolved;
  almost[80] = ' ';
  const auto finish = [&] {
    game.select({8, 8}, {8, 8});
    game.type_digit(9);
  };
  // The level is chosen before the puzzle is laid, because a puzzle keeps the level in force when
  // it was made. The undo below brings level 3 back although 0 is then chosen.
  game.choose_level(3);
  game.new_puzzle(almost, kSolved);
  now += seconds(90);
  finish();
  game.choose_level(0);
  game.new_puzzle(almost, kSolved);
  EXPECT_EQ(game.puzzle_level(), 0);
  game.undo();
  EXPECT_EQ(game.puzzle_level(), 3);
  // The first undo took back the second puzzle. This one takes back the final 9, leaving 80
  // digits, so the same game can be finished a second time without adding a record.
  game.undo();
  EXPECT_EQ(game.filled_count(), 80);
  finish();
  ASSERT_EQ(keeper.games.size(), 1u);
  EXPECT_EQ(keeper.games[0].level, 3);
  EXPECT_EQ(keeper.games[0].seconds, 90);
  EXPECT_FALSE(keeper.games[0].hints);

  // The digits are the same as before, but laying them again starts a separate game, recorded
  // under level 0, which is still the one chosen.
  game.new_puzzle(almost, kSolved);
  finish();
  ASSERT_EQ(keeper.games.size(), 2u);
  EXPECT_EQ(keeper.games[1].level, 0);

  std::array<GameCell, 81> read{};
  for (std::size_t k = 0; k < 80; ++k) read[k] = {kSolved[k] - '0', Origin::clue};
  game.load_cells(read, "read.sdk", {});
  finish();
  EXPECT_EQ(game.puzzle_level(), -1);
  EXPECT_EQ(keeper.games.size(), 2u);
}

// Taking back a move that laid another game gives the game before the time it had then; playing
// it again gives the other game the time it had when it was taken back.  Other moves leave the
// clock alone, and a finished game brought back keeps its clock stopped.
TEST(GameClockTest, UndoAndRedoOfANewGameGiveEachGameItsTime) {
  GameModel game;
  GameClock::Time now = t0;
  game.set_time_source([&now] { return now; });
  std::string almost = kSolved;
  almost[80] = ' ';
  game.new_puzzle(almost, kSolved);
  now += seconds(300);
  game.select({8, 8}, {8, 8});
  game.type_digit(9);  // finished at 300
  now += seconds(50);
  EXPECT_EQ(game.elapsed(), seconds(300));

  std::array<GameCell, 81> cells{};
  cells[0] = {4, Origin::clue};
  // The load and its clock start sit between begin_move and end_move, so a single undo takes back
  // both the grid and its 754 seconds.
  game.begin_move();
  game.load_cells(cells, "kept.sdx", {});
  game.start_clock(seconds(754));
  game.end_move(load_label);
  now += seconds(6);
  EXPECT_EQ(game.elapsed(), seconds(760));
  game.new_puzzle(almost, kSolved);
  now += seconds(60);
  game.select({8, 8}, {8, 8});
  // The 5 fills the last cell wrongly, so the game is not finished and the next second still
  // counts: 60 + 1 = 61.
  game.type_digit(5);  // a move of the new game
  now += seconds(1);

  // Only the 5 is taken back here, within the same game, so the time stays at 61. The next undo
  // crosses to the loaded game and its 760.
  game.undo();
  EXPECT_EQ(game.elapsed(), seconds(61));
  game.undo();
  EXPECT_EQ(game.elapsed(), seconds(760));
  // These ten seconds belong to the loaded game, which leaves at 770. The ten added after the next
  // undo pass while the finished game is shown, and count for neither.
  now += seconds(10);
  game.undo();
  EXPECT_EQ(game.elapsed(), seconds(300));
  EXPECT_FALSE(game.clock().running());
  now += seconds(10);
  game.redo();
  EXPECT_EQ(game.elapsed(), seconds(770));
  EXPECT_TRUE(game.clock().running());
  // This lays the last puzzle again with the 61 seconds it had when it was undone. The typed 5
  // remains a step still to redo.
  game.redo();
  EXPECT_EQ(game.elapsed(), seconds(61));
}
