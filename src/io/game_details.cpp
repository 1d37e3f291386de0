/*
 * Turns a game's details into prefixed comment lines and reads them back. Reading walks the whole
 * text, skips lines without the prefix, splits the others into name and value, and lets a value
 * replace the old one only after its range check. A later valid line of the same name therefore
 * wins.
 */
#include "io/game_details.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr std::string_view kPrefix = "#@ ";
// Longer than any game is played, far short of what the clock can count.
constexpr long long kMostSeconds = 1000LL * 24 * 3600;

std::string flag(bool on) { return on ? "1" : "0"; }

bool read_flag(std::istream& in, bool& out) {
  int v = -1;
  if (!(in >> v) || (v != 0 && v != 1)) return false;
  out = v == 1;
  return true;
}

bool is_solution(const std::string& s) {
  return s.size() == 81 &&
         std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '1' && ch <= '9'; });
}

// One line's value into the details; a value that does not read leaves them as they were.
void read_line(const std::string& name, std::istream& in, GameDetails& d) {
  // Extraction writes into its target even when a later check fails, so "level 7" ends in the copy
  // and is dropped with it.
  GameDetails t = d;
  bool ok = false;
  if (name == "level") {
    ok = in >> t.chosen_level && t.chosen_level >= -1 && t.chosen_level <= 4;
  } else if (name == "clues") {
    // Read as int, because extracting into a std::uint8_t would take one character instead of a
    // number.
    int r = -1, g = -1, b = -1;
    ok = in >> r >> g >> b && std::min({r, g, b}) >= 0 && std::max({r, g, b}) <= 255;
    t.clue_colour = Rgb{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
  } else if (name == "options") {
    ok = read_flag(in, t.protect_clues) && read_flag(in, t.verify_on_the_fly) &&
         read_flag(in, t.show_candidates);
  } else if (name == "time") {
    // Nothing but blanks may follow the number, so "time 12x" is refused.
    ok = in >> t.seconds && (in >> std::ws).eof() && t.seconds >= 0 && t.seconds <= kMostSeconds;
  } else if (name == "solution") {
    ok = in >> t.solution_digits && is_solution(t.solution_digits);
  }
  if (ok) d = t;
}

}  // namespace

std::vector<std::string> detail_lines(const GameDetails& d) {
  const Rgb c = d.clue_colour;
  std::vector<std::string> lines = {
      "level " + std::to_string(d.chosen_level),
      "clues " + std::to_string(c.r) + ' ' + std::to_string(c.g) + ' ' + std::to_string(c.b),
      "options " + flag(d.protect_clues) + ' ' + flag(d.verify_on_the_fly) + ' ' +
          flag(d.show_candidates),
      "time " + std::to_string(d.seconds),
  };
  // Anything but 81 digits from 1 to 9 gives no line, since read_line would refuse it.
  if (is_solution(d.solution_digits)) lines.push_back("solution " + d.solution_digits);
  for (std::string& line : lines) line.insert(0, kPrefix);
  return lines;
}

GameDetails read_details(std::string_view text, GameDetails d) {
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    if (line.compare(0, kPrefix.size(), kPrefix) != 0) continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line.substr(kPrefix.size()));
    std::string name;
    if (fields >> name) read_line(name, fields, d);
  }
  return d;
}
