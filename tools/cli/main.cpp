// sudoku-cli: the hint engine without a window, for batch work, benchmarks and tests.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/memory_board.h"
#include "engine/pas_a_pas.h"
#include "puzzle_line.h"

namespace {

constexpr const char* usage_text =
    "usage: sudoku-cli hints [--lang en|fr] [PUZZLE | -]\n"
    "       sudoku-cli trace [PUZZLE | -]\n"
    "       sudoku-cli bench hints FILE\n";

int usage_error(const std::string& why) {
  std::cerr << "sudoku-cli: " << why << "\n" << usage_text;
  return 2;
}

std::vector<std::string> lines_of(std::istream& in) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!is_skipped_line(line)) lines.push_back(line);
  }
  return lines;
}

// Prints the removals of each technique that fired, as r<row>c<col>-<digit> tokens.
class RemovalPrinter : public TechniqueObserver {
 public:
  explicit RemovalPrinter(std::ostream& out) : out_(out) {}
  void technique_applied(std::string_view nom, const Possibles& avant,
                         const Possibles& apres) override {
    out_ << nom;
    for (int l = 1; l <= 9; ++l) {
      for (int c = 1; c <= 9; ++c) {
        for (int k = 1; k <= 9; ++k) {
          if (avant(l, c, k) == 1 && apres(l, c, k) == 0) out_ << " r" << l << 'c' << c << '-' << k;
        }
      }
    }
    out_ << '\n';
  }

 private:
  std::ostream& out_;
};

const char* closing_line(FinSuggestion fin) {
  switch (fin) {
    case FinSuggestion::grille_complete: return "= completed";
    case FinSuggestion::contradiction: return "= contradiction";
    default: return "= no suggestion";
  }
}

// Plays every puzzle as a player answering Yes to every hint.
class HintPlayer {
 public:
  HintPlayer(std::ostream* out, const char* lang, bool trace) : printer_(*out), engine_(board_) {
    board_.messages.langage(lang);
    engine_.mode_suggestion = true;
    if (trace) engine_.set_observer(&printer_);
    board_.answer = [out](const ShownMessage& m) {
      if (m.buttons != Boutons::oui_non) return Reponse::ok;
      *out << m.text << '\n';
      return Reponse::oui;
    };
  }

  FinSuggestion play(const std::string& puzzle) {
    board_.load(puzzle);
    return engine_.suggestion();
  }

 private:
  MemoryBoard board_;
  RemovalPrinter printer_;
  PasAPas engine_;
};

int run_hints(const std::vector<std::string>& lines, const char* lang, bool trace) {
  HintPlayer player(&std::cout, lang, trace);
  int status = 0;
  for (const std::string& line : lines) {
    const PuzzleLine p = read_puzzle_line(line);
    if (p.puzzle.empty()) {
      std::cout << "= error: " << p.error << '\n';
      status = 1;
      continue;
    }
    std::cout << closing_line(player.play(p.puzzle)) << '\n';
  }
  return status;
}

int run_bench_hints(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    std::cerr << "sudoku-cli: cannot read " << path << '\n';
    return 1;
  }
  std::vector<std::string> puzzles;
  for (const std::string& line : lines_of(file)) {
    const PuzzleLine p = read_puzzle_line(line);
    if (p.puzzle.empty()) {
      std::cerr << "sudoku-cli: skipped a line: " << p.error << '\n';
      continue;
    }
    puzzles.push_back(p.puzzle);
  }
  if (puzzles.empty()) {
    std::cerr << "sudoku-cli: no puzzle in " << path << '\n';
    return 1;
  }
  std::ostringstream sink;
  HintPlayer player(&sink, "En", false);
  using clock = std::chrono::steady_clock;
  std::vector<double> seconds;
  const auto start = clock::now();
  while (seconds.size() < 5 || (clock::now() - start < std::chrono::seconds(1) && seconds.size() < 1000)) {
    const auto t0 = clock::now();
    for (const std::string& p : puzzles) player.play(p);
    seconds.push_back(std::chrono::duration<double>(clock::now() - t0).count());
    sink.str({});
  }
  std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
  const double per_puzzle = seconds[seconds.size() / 2] / double(puzzles.size());
  std::cout << "bench hints: " << puzzles.size() << " puzzles, " << seconds.size() << " runs, "
            << std::fixed << std::setprecision(0) << 1.0 / per_puzzle << " puzzles/s, "
            << std::setprecision(1) << per_puzzle * 1e6 << " us/puzzle\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage_error("no command");
  const std::string command = args.front();
  args.erase(args.begin());

  if (command == "bench") {
    if (args.size() != 2 || args[0] != "hints") return usage_error("bench takes: hints FILE");
    return run_bench_hints(args[1]);
  }
  if (command != "hints" && command != "trace") return usage_error("unknown command " + command);

  const char* lang = "En";
  if (args.size() >= 2 && args[0] == "--lang") {
    if (args[1] == "fr") lang = "Fr";
    else if (args[1] != "en") return usage_error("--lang takes en or fr");
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() > 1) return usage_error("too many arguments");
  if (!args.empty() && args[0] != "-") return run_hints({args[0]}, lang, command == "trace");
  return run_hints(lines_of(std::cin), lang, command == "trace");
}
