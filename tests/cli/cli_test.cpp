/*
 * Runs the command-line program through a shell, as a user would, and compares its output lines
 * and exit status with the expected ones; only the first test calls the puzzle line reader
 * directly. Most tests go through cli(), which puts the input in a temporary file, has shell() run
 * the command and hands back a CliRun. CliProcess serves the one test that must write and read
 * while the program still runs. The statuses follow one scheme: 0 for a run that went through, 1
 * for a line, file or stream that could not be read or written, 2 for a wrong command line.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle_line.h"

namespace {

// Bank entry 1 with its clues shown: singles alone play it to the end.
const std::string kNewbie =
    "4.75..2....38.9.5.695.2....5.41...9..3.....1..1...43.6....4.861.5.3.69....6..75.3";
// The completion of kNewbie, which solve must print for it in whatever form the puzzle is given.
// Two of its digits are also swapped further down to make a full grid that breaks the rules.
const std::string kNewbieSolution =
    "487561239123879654695423178564138792738692415912754386379245861251386947846917523";

// What a finished command left behind. The lines carry no line feed, and their order is that of
// the output.
struct CliRun {
  // The exit status, or -1 when the command could not be started or did not end by exiting, so it
  // never equals an expected 0, 1 or 2.
  int status;
  std::vector<std::string> lines;
};

// The output lines and exit status of a shell command.
CliRun shell(const std::string& command) {
  // popen hands the command to the shell, which is what makes the redirections and the splitting
  // into arguments work. Only standard output comes through the pipe; standard error must be
  // redirected with 2>&1 to be seen here.
  FILE* pipe = popen(command.c_str(), "r");
  CliRun run{-1, {}};
  if (pipe == nullptr) return run;
  std::string out;
  char buffer[4096];
  // The output is read to its end before pclose waits: a program that fills the pipe would
  // otherwise block on its write while the test blocks on its exit.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  // pclose gives a wait status, not an exit status: an exit with 2 must be unpacked before it can
  // be compared with 2.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(out);
  // getline gives no extra empty line after a final line feed, so "a\nb\n" is two lines, while an
  // empty line in the middle is kept and counted.
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  return run;
}

// ctest runs the tests of this binary in parallel processes: each needs its own files.
std::string temp_path(const std::string& name) {
  // The process number keeps parallel tests apart and the counter keeps apart two calls in one
  // process, even with the same name: process 4242 gets cli_4242_1_input.txt, then
  // cli_4242_2_input.txt.
  static int calls = 0;
  return ::testing::TempDir() + "cli_" + std::to_string(getpid()) + "_" + std::to_string(++calls) +
         "_" + name;
}

// sudoku-cli with ARGS on INPUT; `redirections` replace the standard error's going to nothing.
CliRun cli(const std::string& args, const std::string& input = "",
           const std::string& redirections = "2>/dev/null") {
  // The input is a file rather than a pipe, so a program that stops reading early cannot block the
  // test, and an empty input is an end of file at once.
  const std::string in_path = temp_path("input.txt");
  // The stream is a temporary that dies at the end of this statement, which flushes and closes the
  // file before the shell opens it.
  std::ofstream(in_path) << input;
  // The arguments are pasted in unquoted, so the shell splits them at blanks and would expand a
  // "*"; grids passed this way are written with dots. The redirections come last and are applied
  // from left to right.
  const CliRun run =
      shell(std::string(SUDOKU_CLI) + " " + args + " < " + in_path + " " + redirections);
  // The shell has returned only after the program's end, so nothing reads the file any more.
  std::remove(in_path.c_str());
  return run;
}

}  // namespace

// The reader gives back either a puzzle of 81 characters with "." for the empty cells, or an error
// and an empty puzzle.
TEST(PuzzleLineTest, AcceptsDigitsAndTheUsualEmptySymbolsOnly) {
  const std::string base(81, '.');
  struct Case {
    std::string line, puzzle, error;
  };
  // Blanks and a carriage return around the grid do not count, and 0, x, X, * and _ become dots.
  // Positions in errors start at 1, so the y in "..y" is at 3. A comment needs a blank or a tab
  // before it: in 81 dots followed by "# 1.2" the # touches the grid and counts, which gives 82. A
  // control character is told by its code, since it would not show.
  const Case cases[] = {
      {kNewbie, kNewbie, ""},
      {"  " + base + "\r", base, ""},
      {std::string(81, '0'), base, ""},
      {std::string(81, 'x'), base, ""},
      {"X*_" + kNewbie.substr(3), "..." + kNewbie.substr(3), ""},
      {"123", "", "expected 81 characters, got 3"},
      {base + ".", "", "expected 81 characters, got 82"},
      {"..y" + base.substr(3), "", "invalid character 'y' at position 3"},
      {"|" + base.substr(1), "", "invalid character '|' at position 1"},
      {base.substr(1) + "\t", "", "expected 81 characters, got 80"},
      {"\x01" + base.substr(1), "", "invalid character 0x01 at position 1"},
      // What follows the grid after a blank or a tab is a comment, as generate and rate write.
      {kNewbie + " 1.2 hidden_single_box:47", kNewbie, ""},
      {" " + base + "\t= contradiction\r", base, ""},
      {base.substr(1) + " 1.2", "", "expected 81 characters, got 80"},
      {base + "# 1.2", "", "expected 81 characters, got 82"},
  };
  for (const Case& c : cases) {
    // The puzzle and the error are both compared in each case, so an error that still returned a
    // partial puzzle would fail too.
    const PuzzleLine p = read_puzzle_line(c.line);
    EXPECT_EQ(p.puzzle, c.puzzle) << c.line;
    EXPECT_EQ(p.error, c.error) << c.line;
  }
  // Lines that are blank or start with # get no answer at all, unlike a short line, which gets an
  // error.
  EXPECT_TRUE(is_skipped_line("   "));
  EXPECT_TRUE(is_skipped_line("# a comment"));
  EXPECT_FALSE(is_skipped_line(kNewbie));
}

// Covers the three ways to give a puzzle: as an argument, on standard input with no argument, and
// on standard input with "-".
TEST(CliTest, HintsPlayTheWholePuzzle) {
  const CliRun run = cli("hints " + kNewbie);
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 48u);  // 47 empty cells, then the closing line
  EXPECT_EQ(run.lines.back(), "= completed");
  // Writing i + 1 < size leaves out the closing line without subtracting from an unsigned size.
  for (std::size_t i = 0; i + 1 < run.lines.size(); ++i) {
    // rfind with position 0 only tries the start of the string, so it means "begins with" and does
    // not search the rest.
    EXPECT_TRUE(run.lines[i].rfind("Naked single L", 0) == 0 ||
                run.lines[i].rfind("Hidden single L", 0) == 0)
        << run.lines[i];
  }
  EXPECT_EQ(cli("trace", kNewbie + "\n").lines, run.lines);  // singles remove nothing to trace

  const CliRun fr = cli("hints --lang fr -", kNewbie + "\n");
  ASSERT_EQ(fr.lines.size(), 48u);
  // The French line for a single begins with a blank, which is part of the expected text.
  EXPECT_EQ(fr.lines[0].rfind(" Singleton", 0), 0u) << fr.lines[0];
}

// Bank entry 37: two hidden singles, then pointing in rows and columns before the next one.
TEST(CliTest, ExplainPrintsTheTraceWithEachTechniqueAsItsJournalLine) {
  const std::string puzzle =
      ".45....3....2..7...........2....68..7...5........43......9....1.3.....5.8........";
  const CliRun trace = cli("trace " + puzzle);
  const CliRun explain = cli("explain --lang en " + puzzle);
  EXPECT_EQ(explain.status, 0);
  ASSERT_EQ(explain.lines.size(), trace.lines.size());
  for (std::size_t i = 0; i < trace.lines.size(); ++i) {
    // A trace line that removes something lists cells such as " r3c7-2", so " r" tells it from a
    // single or the closing line, which explain must print unchanged.
    const bool technique = trace.lines[i].find(" r") != std::string::npos;
    if (!technique) {
      EXPECT_EQ(explain.lines[i], trace.lines[i]);
    } else {
      EXPECT_NE(explain.lines[i].find("; removes "), std::string::npos) << explain.lines[i];
    }
  }
  // The same step in two notations. In the top left box the 2 fits only in L3C2 and L3C3, both in
  // row 3, so the row's other cells lose it: r3c7-2 means row 3, column 7, digit 2, and explain
  // names that cell L3C7.
  EXPECT_EQ(trace.lines[2], "Pointage_Ligne r3c7-2 r3c8-2 r3c9-2");
  EXPECT_EQ(explain.lines[2], "Pointing (row): L3C2 L3C3 (2); removes 2 from L3C7 L3C8 L3C9");
  const CliRun fr = cli("explain --lang fr -", puzzle + "\n");
  ASSERT_EQ(fr.lines.size(), trace.lines.size());
  EXPECT_EQ(fr.lines[0], " Singleton caché L5 C6 2");
  EXPECT_EQ(fr.lines[2], "Pointage (ligne) : L3C2 L3C3 (2) ; retire 2 de L3C7 L3C8 L3C9");
  // The closing line starts with "=" and is not translated.
  EXPECT_EQ(fr.lines.back(), explain.lines.back());
}

TEST(CliTest, BadLinesGiveAnErrorBlockAndTheOthersStillRun) {
  // A full grid that keeps the rules leaves nothing to hint, so its block is the closing line
  // alone.
  const std::string full =
      "487561239123879654695423178564138792738692415912754386379245861251386947846917523";
  // The comment and the empty line produce nothing, and the other three lines give one block each,
  // in the order of the input. One bad line is enough for status 1, yet the full grid after it is
  // still answered.
  const CliRun run = cli("hints", "# puzzles\n\n12345\n" + full + "\n..y" + full.substr(3) + "\n");
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> expected = {"= error: expected 81 characters, got 5",
                                             "= completed",
                                             "= error: invalid character 'y' at position 3"};
  EXPECT_EQ(run.lines, expected);
  // On an empty grid no technique applies, which ends in "no suggestion" rather than in an error.
  EXPECT_EQ(cli("trace " + std::string(81, '.')).lines,
            std::vector<std::string>{"= no suggestion"});
}

TEST(CliTest, SolvePrintsTheCompletionOrNoSolution) {
  const std::string empty(81, '.');
  // Two 5s in the first row: a well-formed line of 81 characters that no completion can satisfy.
  const std::string conflict = "55" + empty.substr(2);
  const CliRun run = cli("solve", empty + "\n# grids\n" + conflict + "\n123\n");
  EXPECT_EQ(run.status, 1);
  // The empty grid has a great many completions; the test pins the one that solve prints, so a
  // change in the order of its search shows here.
  const std::vector<std::string> expected = {
      "123456789456789123789123456214365897365897214897214365531642978642978531978531642",
      "= no solution", "= error: expected 81 characters, got 3"};
  EXPECT_EQ(run.lines, expected);
  EXPECT_EQ(cli("solve " + conflict).lines, std::vector<std::string>{"= no solution"});
  // Having no solution is a valid answer and leaves the status at 0. The 1 of the longer run above
  // comes from the line "123" alone.
  EXPECT_EQ(cli("solve " + conflict).status, 0);
}

TEST(CliTest, PuzzleArgumentMayBeAGridFile) {
  // A prefix for file names, not a folder: nothing is created at this path itself, so dir +
  // "/missing" below names a file in a folder that does not exist.
  const std::string dir = ::testing::TempDir() + "cli_sdk_" + std::to_string(getpid());
  std::string image;
  for (int r = 0; r < 9; ++r) {
    // Cell r, c of the grid is character 9 * r + c of the line. With the blanks and the carriage
    // returns the first row reads " 4 . 7 5 . . 2 . .".
    for (int c = 0; c < 9; ++c) image += std::string(" ") + kNewbie[std::size_t(9 * r + c)];
    image += "\r\n";
  }
  const std::string good = dir + "_good.sdk", letters = dir + "_letters.sdk";
  std::ofstream(good, std::ios::binary) << image;
  std::ofstream(letters) << "12ab\n";
  // A file must be played exactly like the same grid given as a line, so the two runs are compared
  // with each other and not with a fixed text.
  EXPECT_EQ(cli("hints " + good).lines, cli("hints " + kNewbie).lines);
  const CliRun bad = cli("solve " + letters);
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.lines,
            std::vector<std::string>{"= error: invalid character 'a' on line 1 of " + letters});
  const std::string game = dir + "_game.sdx";
  // An empty cell is written as its candidates "12" and a clue as its single digit, so the rows
  // alone would make a readable grid.
  std::string rows;
  for (std::size_t k = 0; k < 81; ++k)
    rows += (kNewbie[k] == '.' ? "12" : kNewbie.substr(k, 1)) + ' ';
  // The rows cannot rescue the file: its first line starts with #~ and cannot be read, and the
  // whole file is refused with that line's number.
  std::ofstream(game, std::ios::binary) << "#~ G e\n" << rows;
  EXPECT_EQ(cli("solve " + game).lines,
            std::vector<std::string>{"= error: unreadable #~ line 1 in " + game});
  std::remove(game.c_str());
  // Both names hold a slash and are taken for files, so the system's reason is told.
  for (const std::string& missing : {dir + "_missing.sdk", dir + "/missing"}) {
    EXPECT_EQ(cli("solve " + missing).lines,
              std::vector<std::string>{"= error: cannot read " + missing +
                                       ": No such file or directory"});
  }
  // With neither a slash nor a file ending the word is taken for a puzzle line, and its 7 letters
  // give the length error.
  EXPECT_EQ(cli("solve missing").lines,
            std::vector<std::string>{"= error: expected 81 characters, got 7"});
  std::remove(good.c_str());
  std::remove(letters.c_str());
}

TEST(CliTest, RatePrintsTheRatingAndTheStepsTaken) {
  // As in the solve test, a grid that is well formed but has no solution; rate answers it without
  // raising the status.
  const std::string conflict = "55" + std::string(79, '.');
  const CliRun run = cli("rate", kNewbie + "\n" + conflict + "\n123\n");
  EXPECT_EQ(run.status, 1);
  // A rated line is the puzzle, its rating, then each technique with the number of times it was
  // used: 47 hidden singles in a box fill the 47 empty cells. An unreadable line is not repeated
  // before its error.
  const std::vector<std::string> expected = {kNewbie + " 1.2 hidden_single_box:47",
                                             conflict + " = no solution",
                                             "= error: expected 81 characters, got 3"};
  EXPECT_EQ(run.lines, expected);
}

// Seeded, the puzzles are the same whatever the threads; each one is rated as rate rates it.
TEST(CliTest, GenerateIsReproducibleWithASeed) {
  // This run on the default number of threads is the reference for the comparisons below.
  const CliRun one = cli("generate --count 6 --seed 9 --rating 2.0-4.6 --symmetry central");
  ASSERT_EQ(one.status, 0);
  ASSERT_EQ(one.lines.size(), 6u);
  EXPECT_EQ(cli("generate --count 6 --seed 9 --rating 2.0-4.6 --symmetry central --jobs 3").lines,
            one.lines);
  // Another seed must give other puzzles; without this, a generator that ignored the seed would
  // pass the check above.
  EXPECT_NE(cli("generate --count 6 --seed 10 --rating 2.0-4.6 --symmetry central").lines,
            one.lines);
  for (const std::string& line : one.lines) {
    // Characters 0 to 80 are the puzzle, 81 is the blank, and the rating takes the three from 82,
    // as in "4.6".
    const std::string puzzle = line.substr(0, 81);
    // The whole line is compared, so the rating and the list of steps must agree as well. at(0)
    // throws when rate printed nothing, where [0] would be undefined.
    EXPECT_EQ(line, cli("rate " + puzzle).lines.at(0));
    const double rating = std::stod(line.substr(82, 3));
    EXPECT_GE(rating, 2.0);
    EXPECT_LE(rating, 4.6);
    // Central symmetry pairs cell i with cell 80 - i: 0 with 80, 10 with 70, and the centre, 40,
    // with itself. Only being empty is compared, as the digits differ.
    for (std::size_t i = 0; i < 81; ++i) EXPECT_EQ(puzzle[i] == '.', puzzle[80 - i] == '.');
  }
  // Each of these must be refused before anything is generated: text that is no number, bounds in
  // the wrong order, ranges outside the ratings, unknown names, a missing value, and one argument
  // too many for rate.
  for (const char* args : {"generate --count x", "generate --rating 4x", "generate --rating 5-4",
                           "generate --rating 12.0-13.0", "generate --rating 0-1.1", "generate --technique Bogus",
                           "generate --technique calcule_liens_forts", "generate --symmetry odd",
                           "generate --seed", "generate --colour red", "rate a b"}) {
    EXPECT_EQ(cli(args).status, 2) << args;
  }
}

// Many puzzles, bad lines among them, over several threads: the same bytes as one thread.
TEST(CliTest, JobsShareThePuzzlesAndKeepTheOrder) {
  std::string input;
  for (int i = 0; i < 100; ++i) {
    input += i % 7 == 3 ? "bad\n" : i % 2 == 0 ? kNewbie + "\n" : std::string(81, '.') + "\n";
  }
  for (const std::string command : {"hints --lang fr", "trace", "solve", "rate"}) {
    const CliRun one = cli(command, input);
    // The values include 0 and numbers far above the cores of a usual machine; they may change the
    // speed but not a byte of the output.
    for (const char* jobs : {"2", "7", "0", "1000"}) {  // never more threads than cores
      const CliRun many = cli(command + " --jobs " + jobs, input);
      EXPECT_EQ(many.lines, one.lines) << command << " " << jobs;
      // The 14 bad lines must give the same status however the lines are shared out.
      EXPECT_EQ(many.status, one.status);
    }
  }
}

// Bank entry 32: the chain gives up after a few singles; the advanced tier goes on to the end.
TEST(CliTest, AdvancedGoesOnWhereTheChainGivesUp) {
  const std::string puzzle =
      "7..2....8.8..14......73..6.3......828.4...5.969......4.5..93......87..1.1....6..3";
  const CliRun plain = cli("trace " + puzzle);
  const CliRun advanced = cli("trace --advanced " + puzzle);
  EXPECT_EQ(plain.lines.back(), "= no suggestion");
  EXPECT_EQ(advanced.lines.back(), "= completed");
  // This must hold before the lines below: it keeps the comparison and the index within the
  // advanced run's lines.
  ASSERT_LT(plain.lines.size(), advanced.lines.size());
  // Up to the point where the chain stops, both runs must be identical. The end - 1 leaves out the
  // plain run's "= no suggestion".
  EXPECT_TRUE(std::equal(plain.lines.begin(), plain.lines.end() - 1, advanced.lines.begin()));
  // The index of the plain run's closing line is where the advanced run has its first extra step
  // instead.
  EXPECT_EQ(advanced.lines[plain.lines.size() - 1], "XY_Chain r7c8-4");
  const CliRun explain = cli("explain --lang en --advanced " + puzzle);
  ASSERT_EQ(explain.lines.size(), advanced.lines.size());
  EXPECT_EQ(explain.lines[plain.lines.size() - 1].rfind("XY-chain: (4)L1C8 = (5)L1C8 - ", 0), 0u);
  EXPECT_EQ(cli("hints --advanced " + puzzle).lines.back(), "= completed");
}

// Besides unknown commands and languages, the list covers one puzzle too many, bench without its
// file, an option with no value, options a command does not take, such as --lang for trace, and
// options with no command before them.
TEST(CliTest, UsageErrorsExitWithTwo) {
  for (const char* args :
       {"", "play", "hints --lang de -", "hints a b", "explain --lang de -", "explain a b",
        "bench hints", "solve a b", "bench solve", "solve --jobs", "solve --jobs x",
        "hints --jobs -1", "solve --advanced -", "rate --advanced -", "bench --advanced solve x",
        "hints - --lang", "trace --lang fr -", "--jobs 2", "--lang"}) {
    EXPECT_EQ(cli(args).status, 2) << args;
  }
}

// --help and --version answer on standard output, whatever comes with them; the usage shows
// every command and the values of each option.
TEST(CliTest, HelpAndVersionAnswerOnStandardOutput) {
  for (const char* args :
       {"--help", "hints --help", "booklet --help", "generate --count x --help"}) {
    // Standard error is merged in, so a complaint printed before the usage would become the first
    // line and fail the check below. "--count x" is an error by itself, but not next to --help.
    const CliRun run = cli(args, "", "2>&1");
    EXPECT_EQ(run.status, 0) << args;
    ASSERT_FALSE(run.lines.empty()) << args;
    EXPECT_EQ(run.lines.front().rfind("usage: sudoku-cli hints", 0), 0u) << args;
    // The line feeds are put back so that a searched text cannot match across two lines.
    std::string all;
    for (const std::string& line : run.lines) all += line + '\n';
    for (const char* shown :
         {"walkthrough", "booklet", "generate", "--symmetry none|central|diagonal|mirror"})
      EXPECT_NE(all.find(shown), std::string::npos) << args << ": " << shown;
  }
  const CliRun version = cli("--version", "", "2>&1");
  EXPECT_EQ(version.status, 0);
  // The version is a string literal set by the build and joined to the name at compile time, so
  // the test needs no change when it moves on.
  EXPECT_EQ(version.lines, std::vector<std::string>{"sudoku-cli " SUDOKU_VERSION});
}

// Options stand anywhere after the command; a bad one says what it takes.
TEST(CliTest, OptionsAreReadWhereverTheyStand) {
  EXPECT_EQ(cli("hints " + kNewbie + " --lang fr").lines, cli("hints --lang fr " + kNewbie).lines);
  EXPECT_EQ(cli("hints " + kNewbie + " --lang fr").lines.front().rfind(" Singleton nu L", 0), 0u);
  // The input has no line feed at its end; a last line like that must be answered too.
  EXPECT_EQ(cli("explain - --jobs 2 --lang fr", kNewbie).lines,
            cli("explain --lang fr " + kNewbie).lines);
  struct Case {
    const char* args;
    const char* told;
  };
  // The message must hold this text in its first line, ahead of any usage. The range 1.3-1.4 is
  // well formed but falls between the neighbouring ratings 1.2 and 1.5, and 18446744073709551616
  // is 2^64, one more than 64 bits hold.
  const Case cases[] = {
      {"generate 5", "generate takes options only, not 5"},
      {"generate --technique Foo", "X_Wing, Quadruplet_Cache, Swordfish"},
      {"generate --rating 1.3-1.4", "no puzzle rates 1.3-1.4; a puzzle is worth one of 1.2, 1.5"},
      {"generate --seed 18446744073709551616",
       "--seed takes a number from 0 to 18446744073709551615"},
  };
  for (const Case& c : cases) {
    const CliRun run = cli(c.args, "", "2>&1");
    EXPECT_EQ(run.status, 2) << c.args;
    ASSERT_FALSE(run.lines.empty()) << c.args;
    EXPECT_NE(run.lines.front().find(c.told), std::string::npos) << run.lines.front();
  }
  // The largest seed allowed, 2^64 - 1, must work. Without --count one puzzle is generated.
  const CliRun seeded = cli("generate --seed 18446744073709551615");
  EXPECT_EQ(seeded.status, 0);
  EXPECT_EQ(seeded.lines.size(), 1u);
}

TEST(CliTest, BenchPrintsPuzzlesPerSecondLast) {
  const std::string path =
      ::testing::TempDir() + "bench_puzzles_" + std::to_string(getpid()) + ".txt";
  std::ofstream(path) << kNewbie << "\n" << kNewbie << "\n";
  // The blank after the 2 belongs to the option, so the empty choice adds nothing to the command.
  for (const std::string jobs : {"", "--jobs 2 "}) {
    for (const std::string what : {"hints", "solve"}) {
      const CliRun run = cli("bench " + jobs + what + " " + path);
      EXPECT_EQ(run.status, 0);
      // bench solve prints the slowest puzzle before its summary, while bench hints prints the
      // summary alone. Times differ from run to run, so only the fixed parts of the lines are
      // checked.
      ASSERT_EQ(run.lines.size(), what == "solve" ? 2u : 1u);
      EXPECT_EQ(run.lines.back().rfind("bench " + what + ": 2 puzzles, ", 0), 0u)
          << run.lines.back();
      EXPECT_NE(run.lines.back().find("puzzles/s"), std::string::npos) << run.lines.back();
      EXPECT_NE(run.lines.back().find("us/puzzle"), std::string::npos);
      if (what == "solve") {
        EXPECT_EQ(run.lines[0].rfind("slowest puzzle: ", 0), 0u) << run.lines[0];
        // Both puzzles in the file are the same, so the slowest one is known whichever it was.
        EXPECT_NE(run.lines[0].find(" us, " + kNewbie), std::string::npos) << run.lines[0];
      }
    }
  }
}

// The files the window reads: a framed grid, a candidate grid, a game file (the grid as it stands,
// the player's digits included) and a collection, every puzzle of which is played in turn.
TEST(CliTest, PuzzleArgumentMayBeAnyGridText) {
  std::string framed, candidates, game = "#A someone\n";
  // One pass writes the same grid in three notations.
  for (std::size_t k = 0; k < 81; ++k) {
    const char ch = kNewbie[k];
    // A bar goes before columns 1, 4 and 7 and after column 9, so the first row reads
    // |4.7|5..|2..|.
    framed += (k % 3 == 0 ? "|" : "") + std::string(1, ch) + (k % 9 == 8 ? "|\n" : "");
    candidates += (ch == '.' ? std::string("123456789") : std::string(1, ch)) + " ";
    // Cell 1 is written "u8", a digit the player entered; an empty cell shows two candidates and a
    // clue its digit.
    game += (k == 1 ? std::string("u8") : ch == '.' ? std::string("12") : std::string(1, ch)) + " ";
  }
  // The grid the game file stands for: the entered 8 now counts like a clue beside the 4.
  const std::string with_entry = kNewbie.substr(0, 1) + "8" + kNewbie.substr(2);
  const std::string empty(81, '.');
  // The lines are what solve must print for each file. The collection holds three puzzles and
  // gives three answers, the one without a solution included.
  const struct {
    std::string name, text;
    std::vector<std::string> lines;
  } cases[] = {
      {"framed.txt", "*---+---+---*\n" + framed + "*---+---+---*\n", {kNewbieSolution}},
      {"candidates.txt", candidates, {kNewbieSolution}},
      {"game.sdx", game, {cli("solve " + with_entry).lines}},
      {"set.sdm",
       kNewbie + "\n" + "55" + empty.substr(2) + "\n" + kNewbie + "\n",
       {kNewbieSolution, "= no solution", kNewbieSolution}},
  };
  for (const auto& c : cases) {
    const std::string path = temp_path(c.name);
    std::ofstream(path, std::ios::binary) << c.text;
    EXPECT_EQ(cli("solve " + path).lines, c.lines) << c.name;
    std::remove(path.c_str());
  }
  std::string xs = kNewbie;
  std::replace(xs.begin(), xs.end(), '.', 'x');
  // Lines using "x" or "_" for empty cells work on standard input too. Only the first answer is
  // checked; the second grid is there to be accepted beside it.
  EXPECT_EQ(cli("solve", xs + "\n" + std::string(81, '_') + "\n").lines.front(), kNewbieSolution);
}

// A collection file is read as the lines it has, however large: each line that holds no puzzle,
// a cut last line too, is an error naming it, and the others are played.
TEST(CliTest, CollectionFileTellsEveryBadLine) {
  // Character 4, counted from 0, is replaced, so the error tells position 5.
  const std::string bad = kNewbie.substr(0, 4) + "y" + kNewbie.substr(5);
  const std::string small = temp_path("cut.sdm");
  std::ofstream(small, std::ios::binary) << kNewbie << "\r\n"
                                         << bad << "\r\n\r\n# a comment\r\n"
                                         << kNewbie << "\r\n"
                                         << kNewbie.substr(0, 40);
  const CliRun run = cli("solve " + small);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.lines, (std::vector<std::string>{
                           kNewbieSolution, "= error: line 2: invalid character 'y' at position 5",
                           kNewbieSolution, "= error: line 6: expected 81 characters, got 40"}));
  // Larger than any grid: read as it goes.
  const std::string large = temp_path("large.sdm");
  {
    // The inner block closes the stream, so the file is complete before the program reads it.
    std::ofstream out(large, std::ios::binary);
    // Each line takes 82 bytes, so the file grows to 1,066,000 bytes and a cut line of 40 more.
    for (int i = 0; i < 13000; ++i) out << kNewbie << '\n';
    out << kNewbie.substr(0, 40);
  }
  const CliRun all = cli("solve --jobs 4 " + large);
  EXPECT_EQ(all.status, 1);
  // One answer for each line: 13000 solutions and the error of the cut line, which must stay last
  // although four threads share the work.
  ASSERT_EQ(all.lines.size(), 13001u);
  EXPECT_EQ(all.lines[12999], kNewbieSolution);
  EXPECT_EQ(all.lines.back(), "= error: line 13001: expected 81 characters, got 40");
  std::remove(small.c_str());
  std::remove(large.c_str());
}

TEST(CliTest, FifoFolderAndDeviceAreNoPuzzleFiles) {
  const std::string fifo = temp_path("grid.sdk");
  // Opening a FIFO that nobody writes to blocks, so the program must look at the kind of file
  // before it opens it, or this test would hang. The .sdk ending makes the name look like a grid
  // file.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, ::testing::TempDir(), std::string("/dev/zero")}) {
    const std::string error = "cannot read " + path + ": not a regular file";
    for (const char* command : {"hints ", "solve ", "trace "}) {
      const CliRun run = cli(command + path);
      EXPECT_EQ(run.status, 1) << command << path;
      // hints, solve and trace report the file in an error block on standard output, where the
      // answer would have stood.
      EXPECT_EQ(run.lines, std::vector<std::string>{"= error: " + error}) << command << path;
    }
    // bench has no such blocks: the same text goes to standard error after the program's name,
    // hence the merge.
    const CliRun bench = cli("bench hints " + path, "", "2>&1");
    EXPECT_EQ(bench.status, 1) << path;
    EXPECT_EQ(bench.lines, std::vector<std::string>{"sudoku-cli: " + error}) << path;
  }
  std::remove(fifo.c_str());
}

TEST(CliTest, ReadAndWriteErrorsAreToldAndExitWithOne) {
  const std::string dir = ::testing::TempDir();
  // This calls shell() directly, because cli() would redirect the input from its own file. The
  // shell opens the folder without complaint and only the program's read fails.
  const CliRun folder = shell(std::string(SUDOKU_CLI) + " hints < " + dir + " 2>&1");
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.lines,
            std::vector<std::string>{"sudoku-cli: cannot read standard input: Is a directory"});
  for (const char* args : {"solve -", "hints", "trace -"}) {
    // The order of the redirections matters: standard error is first tied to the pipe, then
    // standard output alone is sent to /dev/full, where writes fail for lack of space. Turned
    // round, the message would be lost there too.
    const CliRun full = cli(args, kNewbie + "\n" + kNewbie + "\n", "2>&1 >/dev/full");
    EXPECT_EQ(full.status, 1) << args;
    EXPECT_EQ(full.lines, std::vector<std::string>{"sudoku-cli: cannot write standard output: No "
                                                   "space left on device"})
        << args;
  }
}

// A PDF is never renamed over a FIFO (nor a device): the name keeps what it was.
TEST(CliTest, PdfOverSomethingThatIsNoRegularFileIsRefused) {
  const std::string fifo = temp_path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const CliRun run = cli("walkthrough " + kNewbie + " -o " + fifo, "", "2>&1");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.lines,
            std::vector<std::string>{"sudoku-cli: cannot write " + fifo + ": not a regular file"});
  // Checked after the run: a file moved over the name would now show as a regular one.
  struct stat st {};
  ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  std::remove(fifo.c_str());
}

// Digits that break a rule in a full grid make no completed puzzle.
TEST(CliTest, FullGridThatBreaksARuleIsAContradiction) {
  // Swapping the first two digits keeps row 1 and its box complete but puts a second 8 in column 1
  // and a second 4 in column 2, so a check of the rows alone would miss it.
  std::string swapped = kNewbieSolution;
  std::swap(swapped[0], swapped[1]);
  for (const std::string& grid : {std::string(81, '5'), swapped}) {
    const CliRun run = cli("hints " + grid);
    // A contradiction is an answer about the puzzle, so the status stays 0.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.lines, std::vector<std::string>{"= contradiction"}) << grid;
  }
  EXPECT_EQ(cli("hints " + kNewbieSolution).lines, std::vector<std::string>{"= completed"});
}

// sudoku-cli on pipes: the test writes its standard input as a generator would and reads its
// answers while it runs.
class CliProcess {
 public:
  // If a pipe or the start fails, pid_ stays or becomes -1 and running() is false; a test must
  // check that before it writes.
  explicit CliProcess(const char* command) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The child drops the four original ends once they are copied to its standard streams. If it
    // kept in[1], it would hold its own input open and never see the end of it.
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    char* argv[] = {const_cast<char*>(SUDOKU_CLI), const_cast<char*>(command), nullptr};
    if (posix_spawn(&pid_, SUDOKU_CLI, &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The test keeps only its own ends. With out[1] still open here, read_line() would get no end
    // of file when the program exits.
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }
  // The order matters: closing the input lets the program finish, closing the output makes its
  // further writes fail instead of blocking, and only then is it waited for.
  ~CliProcess() {
    close_input();
    close(output_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }

  // Tells that the program was started and not yet waited for, not that it is still alive.
  bool running() const { return pid_ > 0; }

  // One write may take only part of the bytes, so it goes on from where the last one stopped. It
  // blocks while the pipe is full, and returns false once the program no longer reads, provided
  // SIGPIPE is ignored.
  bool write_all(const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t n = ::write(input_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) return false;
      done += std::size_t(n);
    }
    return true;
  }

  void close_input() {
    if (input_ >= 0) close(input_);
    // The -1 makes a second call harmless, as when the destructor follows a test that has already
    // closed the input.
    input_ = -1;
  }

  // The next line of output; empty at its end.  A minute is far more than any answer takes: the
  // wait only keeps a program that answers nothing from hanging the test.
  std::string read_line() {
    for (;;) {
      // Lines already received are served first; one read may bring several of them, or only part
      // of one.
      const std::size_t feed = pending_.find('\n');
      if (feed != std::string::npos) {
        const std::string line = pending_.substr(0, feed);
        pending_.erase(0, feed + 1);
        return line;
      }
      pollfd ready{output_, POLLIN, 0};
      // A timeout and a failed poll both give an empty string, as does the end of the output, so
      // callers cannot tell these apart from an empty line.
      if (poll(&ready, 1, 60000) <= 0) return {};
      char buffer[4096];
      const ssize_t n = ::read(output_, buffer, sizeof buffer);
      if (n <= 0) return {};
      pending_.append(buffer, std::size_t(n));
    }
  }

  // The most memory the program has held so far, in KiB.
  long peak_kib() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
      // The line looks like "VmHWM:  5120 kB": stol skips the blanks and stops before the unit.
      // The entry exists only while the program lives, so this must be called before its input is
      // closed.
      if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
  }

  // Waits for the program's end, so the input must be closed first.
  int exit_status() {
    int status = 0;
    if (waitpid(pid_, &status, 0) != pid_) return -1;
    // The process is gone and its number may be reused, so the destructor must not wait for it
    // again.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1, output_ = -1;
  // Bytes read from the program beyond the last line handed out, kept for the next call.
  std::string pending_;
};

// The first answer comes while the input is still coming, an endless line is dropped as it
// streams by, and the next line is answered.
TEST(CliTest, AnswersAsItReadsAndNeverHoldsALongLine) {
  signal(SIGPIPE, SIG_IGN);  // a program that stops reading must fail the test, not end it
  CliProcess cli("hints");
  ASSERT_TRUE(cli.running());
  ASSERT_TRUE(cli.write_all(kNewbie + "\n"));
  // " single L" starts at 5 only after a word of five letters, as in "Naked single L"; a timeout
  // gives an empty line and fails as well. The input is still open here, so these answers did not
  // wait for its end.
  for (int i = 0; i < 47; ++i) EXPECT_EQ(cli.read_line().find(" single L"), 5u);
  EXPECT_EQ(cli.read_line(), "= completed");

  const std::string megabyte(std::size_t(1) << 20, '5');
  ASSERT_TRUE(cli.write_all(megabyte));
  // The error arrives although no line feed has been sent: the program gives up on the line while
  // it is still coming.
  EXPECT_EQ(cli.read_line(), "= error: line too long");
  // 256 more megabytes of the same line; the program must keep reading them, or write_all() would
  // block or fail.
  for (int i = 0; i < 256; ++i) ASSERT_TRUE(cli.write_all(megabyte));
  const long peak = cli.peak_kib();
  EXPECT_GT(peak, 0);
  EXPECT_LT(peak, 64 * 1024);  // a quarter of a gigabyte went through

  // The leading line feed ends the long line, and the puzzle after it must be answered as usual.
  ASSERT_TRUE(cli.write_all("\n" + kNewbie + "\n\n# end\n"));
  cli.close_input();
  std::vector<std::string> rest;
  for (std::string line; !(line = cli.read_line()).empty();) rest.push_back(line);
  // 47 steps and the closing line: the long line gets no second error, and the empty line and the
  // comment get no answer.
  ASSERT_EQ(rest.size(), 48u);
  EXPECT_EQ(rest.back(), "= completed");
  // The dropped line counts as a bad one, although the puzzles around it were played.
  EXPECT_EQ(cli.exit_status(), 1);
}
