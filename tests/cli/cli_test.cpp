#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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

struct CliRun {
  int status;
  std::vector<std::string> lines;
};

CliRun cli(const std::string& args, const std::string& input = "") {
  // ctest runs the tests of this binary in parallel processes: each needs its own input file.
  static int calls = 0;
  const std::string in_path = ::testing::TempDir() + "cli_input_" + std::to_string(getpid()) + "_" +
                              std::to_string(++calls) + ".txt";
  std::ofstream(in_path) << input;
  const std::string command =
      std::string(SUDOKU_CLI) + " " + args + " < " + in_path + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  CliRun run{-1, {}};
  if (pipe == nullptr) return run;
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  std::remove(in_path.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  return run;
}

}  // namespace

TEST(PuzzleLineTest, AcceptsDigitsDotsAndZerosOnly) {
  const std::string base(81, '.');
  struct Case {
    std::string line, puzzle, error;
  };
  const Case cases[] = {
      {kNewbie, kNewbie, ""},
      {"  " + base + "\r", base, ""},
      {std::string(81, '0'), base, ""},
      {"123", "", "expected 81 characters, got 3"},
      {base + ".", "", "expected 81 characters, got 82"},
      {"..x" + base.substr(3), "", "invalid character 'x' at position 3"},
      {base.substr(1) + "\t", "", "expected 81 characters, got 80"},
      {"\x01" + base.substr(1), "", "invalid character 0x01 at position 1"},
  };
  for (const Case& c : cases) {
    const PuzzleLine p = read_puzzle_line(c.line);
    EXPECT_EQ(p.puzzle, c.puzzle) << c.line;
    EXPECT_EQ(p.error, c.error) << c.line;
  }
  EXPECT_TRUE(is_skipped_line("   "));
  EXPECT_TRUE(is_skipped_line("# a comment"));
  EXPECT_FALSE(is_skipped_line(kNewbie));
}

TEST(CliTest, HintsPlayTheWholePuzzle) {
  const CliRun run = cli("hints " + kNewbie);
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 48u);  // 47 empty cells, then the closing line
  EXPECT_EQ(run.lines.back(), "= completed");
  for (std::size_t i = 0; i + 1 < run.lines.size(); ++i) {
    EXPECT_TRUE(run.lines[i].rfind("Naked single L", 0) == 0 ||
                run.lines[i].rfind("Hidden single L", 0) == 0)
        << run.lines[i];
  }
  EXPECT_EQ(cli("trace", kNewbie + "\n").lines, run.lines);  // singles remove nothing to trace

  const CliRun fr = cli("hints --lang fr -", kNewbie + "\n");
  ASSERT_EQ(fr.lines.size(), 48u);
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
    const bool technique = trace.lines[i].find(" r") != std::string::npos;
    if (!technique) {
      EXPECT_EQ(explain.lines[i], trace.lines[i]);
    } else {
      EXPECT_NE(explain.lines[i].find("; removes "), std::string::npos) << explain.lines[i];
    }
  }
  EXPECT_EQ(trace.lines[2], "Pointage_Ligne r3c7-2 r3c8-2 r3c9-2");
  EXPECT_EQ(explain.lines[2], "Pointing (row): L3C2 L3C3 (2); removes 2 from L3C7 L3C8 L3C9");
  const CliRun fr = cli("explain --lang fr -", puzzle + "\n");
  ASSERT_EQ(fr.lines.size(), trace.lines.size());
  EXPECT_EQ(fr.lines[0], " Singleton caché L5 C6 2");
  EXPECT_EQ(fr.lines[2], "Pointage (ligne) : L3C2 L3C3 (2) ; retire 2 de L3C7 L3C8 L3C9");
  EXPECT_EQ(fr.lines.back(), explain.lines.back());
}

TEST(CliTest, BadLinesGiveAnErrorBlockAndTheOthersStillRun) {
  const std::string full =
      "487561239123879654695423178564138792738692415912754386379245861251386947846917523";
  const CliRun run = cli("hints", "# puzzles\n\n12345\n" + full + "\n..x" + full.substr(3) + "\n");
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> expected = {"= error: expected 81 characters, got 5",
                                             "= completed",
                                             "= error: invalid character 'x' at position 3"};
  EXPECT_EQ(run.lines, expected);
  EXPECT_EQ(cli("trace " + std::string(81, '.')).lines,
            std::vector<std::string>{"= no suggestion"});
}

TEST(CliTest, SolvePrintsTheCompletionOrNoSolution) {
  const std::string empty(81, '.');
  const std::string conflict = "55" + empty.substr(2);
  const CliRun run = cli("solve", empty + "\n# grids\n" + conflict + "\n123\n");
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> expected = {
      "123456789456789123789123456214365897365897214897214365531642978642978531978531642",
      "= no solution", "= error: expected 81 characters, got 3"};
  EXPECT_EQ(run.lines, expected);
  EXPECT_EQ(cli("solve " + conflict).lines, std::vector<std::string>{"= no solution"});
  EXPECT_EQ(cli("solve " + conflict).status, 0);
}

TEST(CliTest, PuzzleArgumentMayBeAGridFile) {
  const std::string dir = ::testing::TempDir() + "cli_sdk_" + std::to_string(getpid());
  std::string image;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) image += std::string(" ") + kNewbie[std::size_t(9 * r + c)];
    image += "\r\n";
  }
  const std::string good = dir + "_good.sdk", letters = dir + "_letters.sdk";
  std::ofstream(good, std::ios::binary) << image;
  std::ofstream(letters) << "12ab\n";
  EXPECT_EQ(cli("hints " + good).lines, cli("hints " + kNewbie).lines);
  const CliRun bad = cli("solve " + letters);
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.lines, std::vector<std::string>{"= error: invalid character 'a' in " + letters});
  std::remove(good.c_str());
  std::remove(letters.c_str());
}

TEST(CliTest, UsageErrorsExitWithTwo) {
  for (const char* args : {"", "play", "hints --lang de -", "hints a b", "explain --lang de -",
                           "explain a b", "bench hints", "solve a b", "bench solve"}) {
    EXPECT_EQ(cli(args).status, 2) << args;
  }
}

TEST(CliTest, BenchPrintsPuzzlesPerSecondLast) {
  const std::string path =
      ::testing::TempDir() + "bench_puzzles_" + std::to_string(getpid()) + ".txt";
  std::ofstream(path) << kNewbie << "\n" << kNewbie << "\n";
  for (const std::string what : {"hints", "solve"}) {
    const CliRun run = cli("bench " + what + " " + path);
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), what == "solve" ? 2u : 1u);
    EXPECT_EQ(run.lines.back().rfind("bench " + what + ": 2 puzzles, ", 0), 0u) << run.lines.back();
    EXPECT_NE(run.lines.back().find("puzzles/s"), std::string::npos) << run.lines.back();
    EXPECT_NE(run.lines.back().find("us/puzzle"), std::string::npos);
    if (what == "solve") {
      EXPECT_EQ(run.lines[0].rfind("slowest puzzle: ", 0), 0u) << run.lines[0];
      EXPECT_NE(run.lines[0].find(" us, " + kNewbie), std::string::npos) << run.lines[0];
    }
  }
}
