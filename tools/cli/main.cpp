// sudoku-cli: the hint engine and the solver without a window, for batch work and benchmarks.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/pas_a_pas.h"
#include "game/game_model.h"
#include "io/regular_file.h"
#include "io/solver.h"
#include "line_reader.h"
#include "puzzle_line.h"

namespace {

constexpr const char* usage_text =
    "usage: sudoku-cli hints [--lang en|fr] [PUZZLE | -]\n"
    "       sudoku-cli trace [PUZZLE | -]\n"
    "       sudoku-cli solve [PUZZLE | -]\n"
    "       sudoku-cli bench hints|solve FILE\n";

int usage_error(const std::string& why) {
  std::cerr << "sudoku-cli: " << why << "\n" << usage_text;
  return 2;
}

// No puzzle line comes near this; a longer line is not held in memory.
constexpr std::size_t max_line_bytes = std::size_t(1) << 16;
constexpr const char* line_too_long = "line too long";

// Each block goes out as soon as it is done, so that a pipe sees the answers while the input
// is still coming.  False, with the reason told, when the output cannot be written.
bool flush_block() {
  if (std::cout.flush()) return true;
  std::cerr << "sudoku-cli: cannot write standard output: " << std::strerror(errno) << '\n';
  return false;
}

// Runs `run` on a good puzzle; a bad line prints its error block instead and sets the status.
bool answer(const PuzzleLine& p, const std::function<void(const std::string&)>& run, int* status) {
  if (p.puzzle.empty()) {
    std::cout << "= error: " << p.error << '\n';
    *status = 1;
  } else {
    run(p.puzzle);
  }
  return flush_block();
}

// The puzzles to play: the one PUZZLE argument, or standard input for "-" or no argument, read
// and answered line by line.
int run_puzzles(const std::vector<std::string>& args,
                const std::function<void(const std::string&)>& run) {
  int status = 0;
  if (!args.empty() && args[0] != "-") {
    for (const PuzzleLine& p : read_puzzle_argument(args[0])) {
      if (!answer(p, run, &status)) return 1;
    }
    return status;
  }
  LineReader in(STDIN_FILENO, max_line_bytes);
  std::string line;
  for (LineReader::Got got; (got = in.next(&line)) != LineReader::Got::end;) {
    if (got == LineReader::Got::failed) {
      std::cerr << "sudoku-cli: cannot read standard input: " << std::strerror(in.error()) << '\n';
      return 1;
    }
    if (got == LineReader::Got::line && is_skipped_line(line)) continue;
    const PuzzleLine p =
        got == LineReader::Got::too_long ? PuzzleLine{{}, line_too_long} : read_puzzle_line(line);
    if (!answer(p, run, &status)) return 1;
  }
  return status;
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
    case FinSuggestion::grille_complete:
      return "= completed";
    case FinSuggestion::contradiction:
      return "= contradiction";
    default:
      return "= no suggestion";
  }
}

// Plays every puzzle as a player answering Yes to every hint, printing each hint.
class HintPlayer : public GameHost {
 public:
  HintPlayer(std::ostream* out, const char* lang, bool trace)
      : out_(*out), printer_(*out), engine_(game_) {
    game_.langage(lang);
    game_.set_host(this);
    engine_.mode_suggestion = true;
    if (trace) engine_.set_observer(&printer_);
  }

  FinSuggestion play(const std::string& puzzle) {
    game_.lay(puzzle, couleur_grille_lue);
    return engine_.suggestion();
  }

  void maj_indices() override {}
  void Lire_Grille_Initiale(int, int) override {}
  void focus_playing_grid() override {}
  Reponse message(std::string_view text, Icone, Boutons buttons) override {
    if (buttons != Boutons::oui_non) return Reponse::ok;
    out_ << text << '\n';
    return Reponse::oui;
  }

 private:
  std::ostream& out_;
  GameModel game_;
  RemovalPrinter printer_;
  PasAPas engine_;
};

int run_hints(const std::vector<std::string>& args, const char* lang, bool trace) {
  HintPlayer player(&std::cout, lang, trace);
  return run_puzzles(args, [&player](const std::string& puzzle) {
    std::cout << closing_line(player.play(puzzle)) << '\n';
  });
}

std::string solution_line(const std::string& puzzle) {
  const SolveResult result = smallest_completion(cells_of(puzzle));
  if (result.status != SolveStatus::solved) return "= no solution";
  std::string digits;
  for (int v : result.cells) digits += char('0' + v);
  return digits;
}

int run_solve(const std::vector<std::string>& args) {
  return run_puzzles(args,
                     [](const std::string& puzzle) { std::cout << solution_line(puzzle) << '\n'; });
}

// The puzzles of a benchmark file; bad lines are skipped with a note.  Empty when the file
// cannot be read.
std::vector<std::string> bench_puzzles(const std::string& path) {
  const OpenedFile file = open_regular_file(path);
  if (file.fd < 0) {
    std::cerr << "sudoku-cli: cannot read " << path << ": " << file.why << '\n';
    return {};
  }
  LineReader in(file.fd, max_line_bytes);
  std::vector<std::string> puzzles;
  std::string line;
  LineReader::Got got;
  while ((got = in.next(&line)) == LineReader::Got::line || got == LineReader::Got::too_long) {
    if (got == LineReader::Got::line && is_skipped_line(line)) continue;
    const PuzzleLine p =
        got == LineReader::Got::too_long ? PuzzleLine{{}, line_too_long} : read_puzzle_line(line);
    if (p.puzzle.empty()) {
      std::cerr << "sudoku-cli: skipped a line: " << p.error << '\n';
      continue;
    }
    puzzles.push_back(p.puzzle);
  }
  ::close(file.fd);
  if (got == LineReader::Got::failed) {
    std::cerr << "sudoku-cli: cannot read " << path << ": " << std::strerror(in.error()) << '\n';
    return {};
  }
  if (puzzles.empty()) std::cerr << "sudoku-cli: no puzzle in " << path << '\n';
  return puzzles;
}

struct BenchFigures {
  std::size_t runs = 0;
  double per_puzzle = 0;  // seconds, the median run over the puzzles
  std::size_t slowest = 0;
  double slowest_time = 0;  // seconds, the slowest puzzle's median over the runs
};

double median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

// Runs `play` over all puzzles at least 5 times, and more while under a second (1000 at most),
// timing every puzzle.
BenchFigures time_runs(const std::vector<std::string>& puzzles,
                       const std::function<void(const std::string&)>& play) {
  using clock = std::chrono::steady_clock;
  std::vector<double> run_times;
  std::vector<std::vector<double>> puzzle_times(puzzles.size());
  const auto start = clock::now();
  while (run_times.size() < 5 ||
         (clock::now() - start < std::chrono::seconds(1) && run_times.size() < 1000)) {
    const auto t0 = clock::now();
    auto t = t0;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      play(puzzles[i]);
      const auto now = clock::now();
      puzzle_times[i].push_back(std::chrono::duration<double>(now - t).count());
      t = now;
    }
    run_times.push_back(std::chrono::duration<double>(t - t0).count());
  }
  BenchFigures figures;
  figures.runs = run_times.size();
  figures.per_puzzle = median(run_times) / double(puzzles.size());
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    const double time = median(puzzle_times[i]);
    if (time > figures.slowest_time) figures.slowest = i, figures.slowest_time = time;
  }
  return figures;
}

void print_figures(const char* what, std::size_t count, const BenchFigures& f) {
  std::cout << "bench " << what << ": " << count << " puzzles, " << f.runs << " runs, "
            << std::fixed << std::setprecision(0) << 1.0 / f.per_puzzle << " puzzles/s, "
            << std::setprecision(1) << f.per_puzzle * 1e6 << " us/puzzle\n";
}

int run_bench(const std::string& what, const std::string& path) {
  const std::vector<std::string> puzzles = bench_puzzles(path);
  if (puzzles.empty()) return 1;
  if (what == "hints") {
    std::ostringstream sink;
    HintPlayer player(&sink, "En", false);
    print_figures("hints", puzzles.size(), time_runs(puzzles, [&](const std::string& p) {
                    player.play(p);
                    sink.str({});
                  }));
    return 0;
  }
  const BenchFigures f = time_runs(puzzles, [](const std::string& p) { solution_line(p); });
  std::cout << "slowest puzzle: " << std::fixed << std::setprecision(1) << f.slowest_time * 1e6
            << " us, " << puzzles[f.slowest] << '\n';
  print_figures("solve", puzzles.size(), f);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage_error("no command");
  const std::string command = args.front();
  args.erase(args.begin());

  if (command == "bench") {
    if (args.size() != 2 || (args[0] != "hints" && args[0] != "solve")) {
      return usage_error("bench takes: hints|solve FILE");
    }
    return run_bench(args[0], args[1]);
  }
  if (command == "solve") {
    if (args.size() > 1) return usage_error("too many arguments");
    return run_solve(args);
  }
  if (command != "hints" && command != "trace") return usage_error("unknown command " + command);

  const char* lang = "En";
  if (args.size() >= 2 && args[0] == "--lang") {
    if (args[1] == "fr")
      lang = "Fr";
    else if (args[1] != "en")
      return usage_error("--lang takes en or fr");
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() > 1) return usage_error("too many arguments");
  return run_hints(args, lang, command == "trace");
}
