/*
 * Prints the usage, help and version texts and pulls the shared options out of the argument vector
 * before a command reads it. Each take_ function erases the option it finds, so main can treat
 * what is left as positional arguments or the command's own options. Only the first occurrence
 * goes; a repeated option stays behind in the vector. Errors come back as values, -1 or an empty
 * string, which main turns into usage_error.
 */
#include "options.h"

#include <algorithm>
#include <iostream>
#include <thread>

#include "paper_commands.h"

namespace {

// Has no closing --help line because paper_usage_text, printed right after it, continues the same
// list.
constexpr const char* usage_text =
    "usage: sudoku-cli hints [--lang en|fr] [--jobs N] [--advanced] [PUZZLE | -]\n"
    "       sudoku-cli trace [--jobs N] [--advanced] [PUZZLE | -]\n"
    "       sudoku-cli explain [--lang en|fr] [--jobs N] [--advanced] [PUZZLE | -]\n"
    "       sudoku-cli solve [--jobs N] [PUZZLE | -]\n"
    "       sudoku-cli rate [--jobs N] [PUZZLE | -]\n"
    "       sudoku-cli generate [--count N] [--rating A-B] [--technique T]\n"
    "                           [--symmetry none|central|diagonal|mirror] [--jobs N] [--seed S]\n"
    "       sudoku-cli bench [--jobs N] [--advanced] hints|solve FILE\n";

constexpr const char* help_text =
    "\n"
    "PUZZLE is 81 characters (digits 1-9, and . 0 x X * _ for an empty cell) or a grid file;\n"
    "with - or nothing, one puzzle a line is read from standard input.  A line's puzzle is its\n"
    "first 81 characters: what follows a blank or a tab is a comment.\n"
    "\n"
    "  hints        play every hint, answering Yes; trace adds each technique's removals,\n"
    "               explain its hint-log line; --advanced goes on where the chain gives up\n"
    "  solve        the solution, or = no solution\n"
    "  rate         the puzzle, then its difficulty and the steps the rating took\n"
    "  generate     new minimal puzzles, one a line with its rating\n"
    "  bench        puzzles per second on a file\n"
    "  walkthrough  the whole solve of a puzzle as a PDF\n"
    "  booklet      the puzzles of a file as a PDF, with their solutions if asked\n"
    "  --jobs N     share the puzzles over N threads (0: every core)\n"
    "  --help       this text; --version the program's version\n"
    "\n"
    "Exit status: 0 done, 1 a bad puzzle or an input or output fault, 2 a usage error.\n"
    "See sudoku-cli(6).\n";

}  // namespace

int usage_error(const std::string& why) {
  std::cerr << "sudoku-cli: " << why << "\n" << usage_text << paper_usage_text;
  return 2;
}

bool answers_help(const std::vector<std::string>& args) {
  // Looks through the whole vector, so --help wins over --version in either order.
  if (std::find(args.begin(), args.end(), "--help") != args.end()) {
    std::cout << usage_text << paper_usage_text << help_text;
    return true;
  }
  if (std::find(args.begin(), args.end(), "--version") != args.end()) {
    // SUDOKU_VERSION has to be a string literal: it is joined to its neighbours at compile time.
    std::cout << "sudoku-cli " SUDOKU_VERSION "\n";
    return true;
  }
  return false;
}

int take_jobs(std::vector<std::string>& args) {
  const auto at = std::find(args.begin(), args.end(), "--jobs");
  if (at == args.end()) return 1;
  if (at + 1 == args.end()) return -1;
  // Copied before the erase, which would leave a reference into the vector dangling.
  const std::string n = *(at + 1);
  args.erase(at, at + 2);
  // Nine digits at most, 999999999, fit an int, so std::stoi below cannot throw.
  if (n.empty() || n.size() > 9 || n.find_first_not_of("0123456789") != std::string::npos) {
    return -1;
  }
  // hardware_concurrency() may return 0 when the count is unknown; one core is then assumed.
  const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
  const int jobs = std::stoi(n);
  // With 8 cores, 0 gives 8, 3 gives 3 and 64 gives 8.
  return jobs != 0 ? std::min(jobs, cores) : cores;
}

bool take_advanced(std::vector<std::string>& args) {
  const auto at = std::find(args.begin(), args.end(), "--advanced");
  if (at == args.end()) return false;
  args.erase(at);
  return true;
}

std::string take_lang(std::vector<std::string>& args) {
  const auto at = std::find(args.begin(), args.end(), "--lang");
  if (at == args.end()) return "En";
  if (at + 1 == args.end()) return {};
  const std::string value = *(at + 1);
  args.erase(at, at + 2);
  if (value == "fr") return "Fr";
  return value == "en" ? "En" : "";
}
