// practice_bank: makes the practice bank with the generator, a few dozen puzzles for each
// technique of the hint chain, each one a puzzle whose hint run uses that technique.
//
//   practice_bank [--per-technique N] [--seed S] [--jobs N] [--minutes M] FILE
//
// Writes FILE when every technique has its N puzzles (default 30), or when M minutes have passed
// (default 120), with what was found; a technique short of N is told on standard error, and the
// exit status is then 1.
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/chain_use.h"
#include "generator/puzzle_generator.h"

namespace {

struct Settings {
  int per_technique = 30;
  std::uint64_t seed = 1;
  int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
  int minutes = 120;
  std::string file;
};

bool read_settings(int argc, char** argv, Settings* s) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 < argc && a == "--per-technique") {
      s->per_technique = std::stoi(argv[++i]);
    } else if (i + 1 < argc && a == "--seed") {
      s->seed = std::stoull(argv[++i]);
    } else if (i + 1 < argc && a == "--jobs") {
      s->jobs = std::stoi(argv[++i]);
    } else if (i + 1 < argc && a == "--minutes") {
      s->minutes = std::stoi(argv[++i]);
    } else if (s->file.empty() && a.rfind("--", 0) != 0) {
      s->file = a;
    } else {
      return false;
    }
  }
  return !s->file.empty() && s->per_technique > 0 && s->jobs > 0;
}

// The puzzles found so far, by chain position: first those where the technique is the last of
// the chain that the run needs, the one to practise; then the others, which fill a technique
// short of the first kind.
class Bank {
 public:
  explicit Bank(int per_technique) : per_(per_technique) {}

  void offer(const GeneratedPuzzle& p, const ChainUse& use) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < use.uses.size(); ++i) last = use.uses[i] != 0 ? i : last;
    std::lock_guard<std::mutex> lock(mutex_);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      std::vector<std::string>& kept = (i == last ? lines_ : others_)[i];
      if (use.uses[i] == 0 || int(kept.size()) >= per_) continue;
      kept.push_back(cells_text(p.clues) + ' ' + cells_text(p.solution));
    }
  }

  bool full() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (techniques[i].stage == Stage::chain && int(lines_[i].size()) < per_) return false;
    }
    return true;
  }

  // Writes the bank; false when a technique is short.
  bool write(std::ostream& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    out << "# The practice bank: a technique of the hint chain, a puzzle whose hint run uses it,\n"
           "# and its solution; made by tools/practice_bank.\n";
    bool complete = true;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const TechniqueInfo& t = techniques[i];
      if (t.stage != Stage::chain) continue;
      for (std::size_t j = 0; j < others_[i].size() && int(lines_[i].size()) < per_; ++j)
        lines_[i].push_back(others_[i][j]);
      for (const std::string& line : lines_[i]) out << t.name << ' ' << line << '\n';
      if (int(lines_[i].size()) < per_) {
        std::cerr << "practice_bank: " << t.name << ": " << lines_[i].size() << " puzzles\n";
        complete = false;
      }
    }
    return complete;
  }

 private:
  int per_;
  std::mutex mutex_;
  std::array<std::vector<std::string>, chain_length> lines_, others_;
};

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  if (!read_settings(argc, argv, &s)) {
    std::cerr << "usage: practice_bank [--per-technique N] [--seed S] [--jobs N] [--minutes M] "
                 "FILE\n";
    return 2;
  }
  Bank bank(s.per_technique);
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(s.minutes);
  std::atomic<std::uint64_t> next{0};
  const auto work = [&] {
    PuzzleGenerator generator(0);
    while (std::chrono::steady_clock::now() < end && !bank.full()) {
      generator.seed(s.seed * 1000003u + next++);
      const GeneratedPuzzle p = generator.minimal(Symmetry::none);
      const ChainUse use = chain_use(p.clues);
      if (use.completed()) bank.offer(p, use);
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < s.jobs; ++t) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
  std::ofstream out(s.file);
  const bool complete = bank.write(out);
  out.close();
  if (!out) {
    std::cerr << "practice_bank: cannot write " << s.file << '\n';
    return 1;
  }
  return complete ? 0 : 1;
}
