#include "generate.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "engine/chain_use.h"
#include "generator/puzzle_generator.h"

namespace {

struct Options {
  long count = 1;
  PuzzleRequest request;
  std::string technique;
  std::optional<std::uint64_t> seed;
};

// The size bound keeps the conversions that follow from overflowing: 9 digits fit a 32-bit long,
// 19 digits an unsigned 64-bit integer. Signs and spaces, which std::stoi would accept, are
// refused here.
bool all_digits(const std::string& s, std::size_t max_size) {
  return !s.empty() && s.size() <= max_size && s.find_first_not_of("0123456789") == s.npos;
}

int usage(const std::string& why) {
  std::cerr << "sudoku-cli: " << why << "\n"
            << "usage: sudoku-cli generate [--count N] [--rating A-B] [--technique T]\n"
            << "           [--symmetry none|central|diagonal|mirror] [--jobs N] [--seed S]\n";
  return 2;
}

// The names --technique takes: the chain's techniques that find something.
std::string technique_names() {
  std::string names;
  for (std::string_view name : chain_techniques()) {
    names += names.empty() ? "" : ", ";
    names += name;
  }
  return names;
}

// The values a puzzle can be worth (its hardest step's), from `lo` to `hi` tenths: none when
// the scale has no value there.
bool scale_reaches(int lo, int hi) {
  return std::any_of(rated_steps.begin(), rated_steps.end(),
                     [lo, hi](const RatedStepInfo& s) { return s.tenths >= lo && s.tenths <= hi; });
}

std::string scale_values() {
  std::string values;
  for (const RatedStepInfo& s : rated_steps) {
    const std::string v = tenths_text(s.tenths, '.');
    if (values.size() >= v.size() && values.compare(values.size() - v.size(), v.size(), v) == 0)
      continue;
    values += values.empty() ? v : ", " + v;
  }
  return values;
}

// A seed of 64 bits, up to 18446744073709551615.
std::optional<std::uint64_t> seed_of_text(const std::string& s) {
  if (!all_digits(s, 20)) return {};
  errno = 0;
  const unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
  if (errno == ERANGE) return {};
  return std::uint64_t(v);
}

// "4.2" or "4" in tenths, or -1.
int tenths_of(const std::string& s) {
  // "4.2" gives 4 * 10 + 2 = 42 and "4" gives 40; "4." and "4.25" are refused, since exactly one
  // digit must follow a point.
  const std::size_t point = s.find('.');
  const std::string units = s.substr(0, point);
  const std::string tenth = point == s.npos ? "0" : s.substr(point + 1);
  if (!all_digits(units, 2) || !all_digits(tenth, 1)) return -1;
  return std::stoi(units) * 10 + std::stoi(tenth);
}

std::optional<Symmetry> symmetry_of(const std::string& s) {
  if (s == "none") return Symmetry::none;
  if (s == "central") return Symmetry::central;
  if (s == "diagonal") return Symmetry::diagonal;
  if (s == "mirror") return Symmetry::mirror;
  return {};
}

// The values a generated puzzle can rate: its hardest step is one of the rater's, and beyond the
// last the rater gives "more than".
int lowest_value() { return rated_steps.front().tenths; }
// The deepest chains grow past their step's value with their length.
int highest_value() { return rated_steps.back().tenths + 20; }

// Reads the options; an empty text when they are good, else why not.
std::string read_options(const std::vector<std::string>& args, Options* o) {
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string& name = args[i];
    if (name.rfind("--", 0) != 0) return "generate takes options only, not " + name;
    if (i + 1 == args.size()) return name + " takes a value";
    const std::string& value = args[i + 1];
    if (name == "--count") {
      if (!all_digits(value, 9) || std::stol(value) == 0)
        return "--count takes a number of puzzles";
      o->count = std::stol(value);
    } else if (name == "--rating") {
      const std::size_t dash = value.find('-');
      const int lo = tenths_of(value.substr(0, dash));
      const int hi = dash == value.npos ? lo : tenths_of(value.substr(dash + 1));
      if (lo < 0 || hi < lo) return "--rating takes A-B, for example 4.0-4.5";
      if (lo > highest_value() || hi < lowest_value()) {
        return "--rating: puzzles rate from " + tenths_text(lowest_value(), '.') + " to " +
               tenths_text(highest_value(), '.') + " here";
      }
      if (!scale_reaches(lo, hi))
        return "--rating: no puzzle rates " + value + "; a puzzle is worth one of " +
               scale_values();
      o->request.min_tenths = lo, o->request.max_tenths = hi;
    } else if (name == "--technique") {
      const int at = chain_position(value);
      if (at < 0 || techniques[std::size_t(at)].stage != Stage::chain)
        return "--technique takes a technique of the chain: " + technique_names();
      o->technique = value;
    } else if (name == "--symmetry") {
      const std::optional<Symmetry> s = symmetry_of(value);
      if (!s) return "--symmetry takes none, central, diagonal or mirror";
      o->request.symmetry = *s;
    } else if (name == "--seed") {
      o->seed = seed_of_text(value);
      if (!o->seed) return "--seed takes a number from 0 to 18446744073709551615";
    } else {
      return "unknown option " + name;
    }
  }
  return {};
}

// Puzzle i of a run seeded with `base`: its own seed, so that the output does not depend on the
// number of threads.
std::uint64_t seed_of(std::uint64_t base, long i) {
  // Unsigned arithmetic wraps, and each step can be undone, so under one base different puzzle
  // numbers get different seeds.
  std::uint64_t z = base + std::uint64_t(i) * 0x9E3779B97F4A7C15u;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

std::string puzzle_line(const std::optional<GeneratedPuzzle>& p, long tries) {
  if (!p) return "= error: no puzzle met the request in " + std::to_string(tries) + " tries\n";
  return cells_text(p->clues) + ' ' + rating_summary(p->rating) + '\n';
}

}  // namespace

int run_generate(std::vector<std::string> args, int jobs) {
  Options o;
  const std::string why = read_options(args, &o);
  if (!why.empty()) return usage(why);
  o.request.technique = o.technique;
  const std::uint64_t base = o.seed ? *o.seed : std::random_device{}();
  std::vector<std::unique_ptr<PuzzleGenerator>> generators;
  // The 0 is a placeholder, as work() seeds the generator before every puzzle. There must be at
  // least one job, because front() is used below.
  for (int t = 0; t < jobs; ++t) generators.push_back(std::make_unique<PuzzleGenerator>(0));
  // A batch at a time, printed in order as soon as it is done.
  const long batch = jobs == 1 ? 1 : 4L * jobs;
  bool failed = false;
  // With 4 jobs a batch is 16, so 40 puzzles go out as 16, 16 and 8.
  for (long first = 0; first < o.count; first += batch) {
    const long size = std::min(batch, o.count - first);
    std::vector<std::string> lines(static_cast<std::size_t>(size));
    // The counter hands out each index once, so no two threads write the same slot and the slots
    // need no lock.
    std::atomic<long> next{0};
    const auto work = [&](PuzzleGenerator& g) {
      for (long i; (i = next++) < size;) {
        g.seed(seed_of(base, first + i));
        lines[std::size_t(i)] = puzzle_line(g.generate(o.request), o.request.tries);
      }
    };
    std::vector<std::thread> threads;
    // The calling thread works with generator 0, so one job starts no thread.
    for (std::size_t t = 1; t < generators.size(); ++t)
      threads.emplace_back(work, std::ref(*generators[t]));
    work(*generators.front());
    for (std::thread& t : threads) t.join();
    for (const std::string& line : lines) {
      std::cout << line;
      if (line[0] == '=') failed = true;
    }
    if (!std::cout.flush()) {
      std::cerr << "sudoku-cli: cannot write standard output: " << std::strerror(errno) << '\n';
      return 1;
    }
  }
  return failed ? 1 : 0;
}
