// sudoku-cli: the hint engine and the solver without a window, for batch work and benchmarks.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/hint_engine.h"
#include "engine/rater.h"
#include "game/journal.h"
#include "generate.h"
#include "io/regular_file.h"
#include "line_reader.h"
#include "options.h"
#include "paper_commands.h"
#include "puzzle_line.h"
#include "solver/solver.h"

namespace {

constexpr std::size_t max_line_bytes = max_puzzle_line_bytes;

// Each block goes out as soon as it is done, so that a pipe sees the answers while the input
// is still coming.  False, with the reason told, when the output cannot be written.
bool flush_block() {
  if (std::cout.flush()) return true;
  std::cerr << "sudoku-cli: cannot write standard output: " << std::strerror(errno) << '\n';
  return false;
}

// What one thread makes of a good puzzle: the whole block it prints.
using Answer = std::function<std::string(const std::string& puzzle)>;
// Makes one Answer per thread, each with engines of its own.
using AnswerMaker = std::function<Answer()>;
// One Answer per thread, made once for the whole input.
using Workers = std::vector<Answer>;

Workers workers(const AnswerMaker& make, int jobs) {
  Workers w;
  for (int t = 0; t < jobs; ++t) w.push_back(make());
  return w;
}

// Runs `task(worker, i)` for i in 0..count-1 over one thread per worker.
template <typename Task>
void share_out(std::size_t count, const Workers& workers, Task task) {
  std::atomic<std::size_t> next{0};
  const auto work = [&](const Answer& worker) {
    for (std::size_t i; (i = next++) < count;) task(worker, i);
  };
  std::vector<std::thread> threads;
  for (std::size_t t = 1; t < workers.size(); ++t)
    threads.emplace_back(work, std::cref(workers[t]));
  work(workers.front());
  for (std::thread& t : threads) t.join();
}

// Answers a batch of lines and prints the blocks in input order.  A bad line prints its error
// block instead and sets the status.
bool answer_batch(const std::vector<PuzzleLine>& batch, const Workers& workers, int* status) {
  std::vector<std::string> blocks(batch.size());
  share_out(batch.size(), workers, [&](const Answer& answer, std::size_t i) {
    const PuzzleLine& p = batch[i];
    blocks[i] = p.puzzle.empty() ? "= error: " + p.error + '\n' : answer(p.puzzle);
  });
  for (std::size_t i = 0; i < batch.size(); ++i) {
    if (batch[i].puzzle.empty()) *status = 1;
    std::cout << blocks[i];
  }
  return flush_block();
}

// The puzzles to play: the one PUZZLE argument, or standard input for "-" or no argument, read
// and answered line by line (a file's collection too); with several jobs, a few lines per
// thread at a time.
int run_puzzles(const std::vector<std::string>& args, const AnswerMaker& make, int jobs) {
  int status = 0;
  const Workers all = workers(make, jobs);
  const std::size_t batch_size = jobs == 1 ? 1 : std::size_t(32 * jobs);
  if (!args.empty() && args[0] != "-") {
    const auto answer = [&](const std::vector<PuzzleLine>& batch) {
      return answer_batch(batch, all, &status);
    };
    return read_puzzle_argument(args[0], batch_size, answer) ? status : 1;
  }
  LineReader in(STDIN_FILENO, max_line_bytes);
  std::vector<PuzzleLine> batch;
  std::string line;
  for (LineReader::Got got; (got = in.next(&line)) != LineReader::Got::end;) {
    if (got == LineReader::Got::failed) {
      std::cerr << "sudoku-cli: cannot read standard input: " << std::strerror(in.error()) << '\n';
      return 1;
    }
    if (got == LineReader::Got::line && is_skipped_line(line)) continue;
    batch.push_back(got == LineReader::Got::too_long ? PuzzleLine{{}, line_too_long}
                                                     : read_puzzle_line(line));
    if (batch.size() < batch_size) continue;
    if (!answer_batch(batch, all, &status)) return 1;
    batch.clear();
  }
  if (!batch.empty() && !answer_batch(batch, all, &status)) return 1;
  return status;
}

// The removals of a technique that fired, as r<row>c<col>-<digit> tokens.
void print_removals(const Finding& f, std::string& out) {
  out += f.technique;
  for (int l = 1; l <= 9; ++l) {
    for (int c = 1; c <= 9; ++c) {
      for (int k = 1; k <= 9; ++k) {
        if (f.before(l, c, k) != 1 || f.after(l, c, k) != 0) continue;
        const char removal[] = {' ', 'r', char('0' + l), 'c', char('0' + c), '-', char('0' + k)};
        out.append(removal, sizeof removal);
      }
    }
  }
  out += '\n';
}

const char* closing_line(HintEnd end) {
  switch (end) {
    case HintEnd::completed:
      return "= completed";
    case HintEnd::repeated_digit:
    case HintEnd::dead_cell:
      return "= contradiction";
    default:
      return "= no suggestion";
  }
}

// What is printed besides the hints: nothing, each technique's removals, or its journal line.
enum class Report { hints, trace, explain };

// Plays every puzzle as a player answering Yes to every hint, printing each hint; the advanced
// player goes on with the advanced tier where the chain gives up.
class HintPlayer {
 public:
  HintPlayer(const char* lang, Report report, bool advanced)
      : report_(report),
        tier_(advanced ? Tier::advanced : Tier::chain),
        language_(language_of(lang)) {
    messages_.set_language(language_);
    engine_.hint_mode = true;
    engine_.keep_findings = report != Report::hints;
  }

  // The hints, the removals when traced, and the closing line.
  std::string play(const std::string& puzzle) {
    out_.clear();
    journal_.clear();
    const HintRun* run = &engine_.next_hint(cells_of(puzzle), tier_);
    for (; run->end == HintEnd::single; run = &engine_.next_hint_after_single(tier_)) {
      print_findings(*run);
      const Singleton& s = run->single;
      const char place[] = {char('0' + s.l), ' ', 'C', char('0' + s.c), ' ', char('0' + s.k), '\n'};
      out_.append(messages_[s.kind]).append(place, sizeof place);
    }
    print_findings(*run);
    out_ += closing_line(run->end);
    out_ += '\n';
    return out_;
  }

 private:
  void print_findings(const HintRun& run) {
    for (const Finding& f : run.findings) {
      if (report_ == Report::trace) {
        print_removals(f, out_);
        continue;
      }
      if (f.advanced) {
        journal_.add_advanced(*f.advanced, f.pattern, f.before, f.after);
      } else {
        journal_.add_technique(f.technique, f.pattern, f.before, f.after);
      }
      out_ += journal_line(journal_.steps().back(), messages_, language_);
      out_ += '\n';
    }
  }

  Report report_;
  Tier tier_;
  Language language_;
  Messages messages_;
  Journal journal_;
  std::string out_;
  HintEngine engine_;
};

std::string solution_line(const std::string& puzzle) {
  const SolveResult result = smallest_completion(cells_of(puzzle));
  if (result.status != SolveStatus::solved) return "= no solution";
  std::string digits;
  for (int v : result.cells) digits += char('0' + v);
  return digits;
}

AnswerMaker hint_answers(const char* lang, Report report, bool advanced) {
  return [lang, report, advanced]() -> Answer {
    auto player = std::make_shared<HintPlayer>(lang, report, advanced);
    return [player](const std::string& puzzle) { return player->play(puzzle); };
  };
}

AnswerMaker rate_answers() {
  return []() -> Answer {
    auto rater = std::make_shared<Rater>();
    return [rater](const std::string& puzzle) {
      std::array<std::uint8_t, 81> grid{};
      const Cells cells = cells_of(puzzle);
      std::copy(cells.begin(), cells.end(), grid.begin());
      return puzzle + ' ' + rating_summary(rater->rate(grid)) + '\n';
    };
  };
}

AnswerMaker solve_answers() {
  return [] { return [](const std::string& puzzle) { return solution_line(puzzle) + '\n'; }; };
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
  std::size_t number = 0;
  while ((got = in.next(&line)) == LineReader::Got::line || got == LineReader::Got::too_long) {
    ++number;
    if (got == LineReader::Got::line && is_skipped_line(line)) continue;
    const PuzzleLine p =
        got == LineReader::Got::too_long ? PuzzleLine{{}, line_too_long} : read_puzzle_line(line);
    if (p.puzzle.empty()) {
      std::cerr << "sudoku-cli: " << path << ": skipped line " << number << ": " << p.error << '\n';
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

// Runs every puzzle, over `jobs` threads, at least 5 times and more while under a second (1000
// at most), timing every puzzle and every run.
BenchFigures time_runs(const std::vector<std::string>& puzzles, const AnswerMaker& make, int jobs) {
  using clock = std::chrono::steady_clock;
  std::vector<double> run_times;
  std::vector<std::vector<double>> puzzle_times(puzzles.size());
  const Workers all = workers(make, jobs);
  const auto start = clock::now();
  while (run_times.size() < 5 ||
         (clock::now() - start < std::chrono::seconds(1) && run_times.size() < 1000)) {
    const auto t0 = clock::now();
    share_out(puzzles.size(), all, [&](const Answer& answer, std::size_t i) {
      const auto t = clock::now();
      answer(puzzles[i]);
      puzzle_times[i].push_back(std::chrono::duration<double>(clock::now() - t).count());
    });
    run_times.push_back(std::chrono::duration<double>(clock::now() - t0).count());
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

int run_bench(const std::string& what, const std::string& path, int jobs, bool advanced) {
  const std::vector<std::string> puzzles = bench_puzzles(path);
  if (puzzles.empty()) return 1;
  if (what == "hints") {
    print_figures("hints", puzzles.size(),
                  time_runs(puzzles, hint_answers("En", Report::hints, advanced), jobs));
    return 0;
  }
  const BenchFigures f = time_runs(puzzles, solve_answers(), jobs);
  std::cout << "slowest puzzle: " << std::fixed << std::setprecision(1) << f.slowest_time * 1e6
            << " us, " << puzzles[f.slowest] << '\n';
  print_figures("solve", puzzles.size(), f);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (answers_help(args)) return 0;
  if (args.empty()) return usage_error("no command");
  const std::string command = args.front();
  args.erase(args.begin());
  if (is_paper_command(command)) return run_paper_command(command, args);
  const int jobs = take_jobs(args);
  if (jobs < 0) return usage_error("--jobs takes a number of threads, 0 for every core");
  const bool advanced = take_advanced(args);

  if (command == "bench") {
    if (args.size() != 2 || (args[0] != "hints" && args[0] != "solve")) {
      return usage_error("bench takes: hints|solve FILE");
    }
    if (advanced && args[0] != "hints") return usage_error("--advanced goes with bench hints");
    return run_bench(args[0], args[1], jobs, advanced);
  }
  if (advanced && command != "hints" && command != "trace" && command != "explain")
    return usage_error("--advanced goes with hints, trace, explain and bench hints");
  if (command == "generate") return run_generate(args, jobs);
  if (command == "solve" || command == "rate") {
    if (args.size() > 1) return usage_error("too many arguments");
    return run_puzzles(args, command == "solve" ? solve_answers() : rate_answers(), jobs);
  }
  if (command != "hints" && command != "trace" && command != "explain")
    return usage_error("unknown command " + command);
  const bool has_lang = std::find(args.begin(), args.end(), "--lang") != args.end();
  if (has_lang && command == "trace") return usage_error("--lang goes with hints and explain");
  const std::string lang = take_lang(args);
  if (lang.empty()) return usage_error("--lang takes en or fr");

  if (args.size() > 1) return usage_error("too many arguments");
  const Report report = command == "trace"     ? Report::trace
                        : command == "explain" ? Report::explain
                                               : Report::hints;
  return run_puzzles(args, hint_answers(lang.c_str(), report, advanced), jobs);
}
