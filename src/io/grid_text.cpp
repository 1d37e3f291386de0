// The forms of grid text, tried from the most particular to the loosest.
#include <algorithm>

#include "io/game_file.h"
#include "io/grid_file.h"

namespace {

constexpr std::string_view kHeaderCodes = "ADCBSLU";

bool is_blank(char ch) { return ch == ' ' || ch == '\t'; }
bool is_digit(char ch) { return ch >= '1' && ch <= '9'; }
bool is_empty_symbol(char ch) {
  return std::string_view("0.xX_").find(ch) != std::string_view::npos;
}
bool is_frame(char ch) { return std::string_view("|-+*").find(ch) != std::string_view::npos; }

std::string_view trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// "#A someone" is a header line, "#Author: someone" a comment.
bool is_header(std::string_view line) {
  return line.size() >= 2 && line[0] == '#' &&
         kHeaderCodes.find(line[1]) != std::string_view::npos &&
         (line.size() == 2 || line[2] < 'a' || line[2] > 'z');
}

struct Lines {
  std::string_view text;                  // the whole text, that faults are placed in
  std::vector<std::string_view> content;  // neither blank nor comments
  std::vector<std::size_t> content_line;  // the number of each (1-based)
  std::vector<StateLine> states;          // the game file's own lines
  std::vector<std::string> header_lines;
  std::size_t line_of(const char* at) const {
    const std::size_t k = std::size_t(
        std::upper_bound(content.begin(), content.end(), at,
                         [](const char* p, std::string_view l) { return p < l.data(); }) -
        content.begin());
    return k == 0 ? 1 : content_line[k - 1];
  }
};

// Lines end at CR, LF or CR LF; '#' opens a comment only as the first character of a line.
Lines sort_lines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Lines lines;
  lines.text = text;
  for (std::size_t number = 1; !text.empty(); ++number) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end);
    if (text.substr(0, 2) == "\r\n") text.remove_prefix(1);
    if (!text.empty()) text.remove_prefix(1);
    if (is_state_line(line)) {
      lines.states.push_back({line, number});
    } else if (!line.empty() && line[0] == '#') {
      if (is_header(line)) lines.header_lines.emplace_back(line);
    } else if (line.find_first_not_of(' ') != std::string_view::npos) {  // copied rows keep tabs
      lines.content.push_back(line);
      lines.content_line.push_back(number);
    }
  }
  return lines;
}

void lay_clues(GridRead& r, std::string_view grid) {
  r.grid.assign(grid);
  r.grid.resize(81, '.');
  for (std::size_t k = 0; k < 81; ++k) {
    const char ch = r.grid[k];
    r.cells[k] = is_digit(ch) ? GameCell{ch - '0', Origin::clue} : GameCell{};
  }
}

void take_cells(GridRead& r, const std::array<GameCell, 81>& cells) {
  r.cells = cells;
  r.grid.clear();
  for (const GameCell& x : cells) r.grid += x.digit == 0 ? '.' : char('0' + x.digit);
}

// More than one line, at least one of them a puzzle: every line is read, none is dropped.
bool read_collection(const Lines& lines, GridRead& r) {
  if (lines.content.size() < 2 || !lines.states.empty()) return false;
  std::string all;
  std::vector<BadLine> bad;
  std::string puzzle;
  for (std::size_t i = 0; i < lines.content.size(); ++i) {
    switch (collection_line(lines.content[i], &puzzle)) {
      case CollectionLine::puzzle:
        all += puzzle;
        break;
      case CollectionLine::fault:
        bad.push_back({lines.content_line[i], all.size() / 81, line_fault(lines.content[i])});
        break;
      case CollectionLine::nothing:
        break;
    }
  }
  if (all.empty() || all.size() + 81 * bad.size() < 2 * 81) return false;
  r.collection = std::move(all);
  r.bad_lines = std::move(bad);
  lay_clues(r, std::string_view(r.collection).substr(0, 81));
  return true;
}

// Rows copied by the window: every field one symbol or blank.
bool read_copied_rows(const std::vector<std::string_view>& content, GridRead& r) {
  if (content.empty() || content.size() > 9) return false;
  std::string grid;
  for (std::string_view line : content) {
    if (std::count(line.begin(), line.end(), '\t') != 8) return false;
    for (std::size_t start = 0; start <= line.size();) {
      const std::size_t tab = std::min(line.find('\t', start), line.size());
      const std::string_view field = trimmed(line.substr(start, tab - start));
      if (field.empty() || (field.size() == 1 && is_empty_symbol(field[0]))) {
        grid += '.';
      } else if (field.size() == 1 && is_digit(field[0])) {
        grid += field[0];
      } else {
        return false;
      }
      start = tab + 1;
    }
  }
  lay_clues(r, grid);
  return true;
}

// One blank-separated group: a digit alone, "u" and a digit, or the marks of an open cell.
bool read_group(std::string_view group, GameCell& x) {
  if (group.size() == 2 && group[0] == 'u' && is_digit(group[1])) {
    x = {group[1] - '0', Origin::player};
    return true;
  }
  if (group.size() > 9 || !std::all_of(group.begin(), group.end(), is_digit)) return false;
  if (group.size() == 1) {
    x = {group[0] - '0', Origin::clue};
    return true;
  }
  x = {};
  for (char ch : group) x.marks |= std::uint16_t(1u << (ch - '0'));
  return true;
}

// Where and why a text is no candidate grid: a group that is no cell, a cell past the 81st,
// or too few of them.
struct GroupFault {
  const char* at = nullptr;
  GridRead fault;
};

GroupFault group_fault(const Lines& lines, std::string_view group, std::size_t n) {
  GroupFault f{group.data(), {}};
  GridRead& r = f.fault;
  r.line = lines.line_of(group.data());
  const auto odd =
      std::find_if(group.begin(), group.end(), [](char ch) { return !is_digit(ch) && ch != 'u'; });
  if (n == 81) {
    r.error = GridRead::Error::too_many_cells;
  } else if (odd != group.end()) {
    r.error = GridRead::Error::bad_symbol;
    r.bad = *odd;
    f.at = &*odd;
  } else {
    r.error = GridRead::Error::bad_group;
    r.group = std::string(group.substr(0, 12));
  }
  return f;
}

// A candidate grid or a game file.  Frames of candidate grids use '.', ':' and '\'' as well.
// False when the text is none, with the fault that stopped the reading.
bool read_groups(const Lines& lines, GridRead& r, GroupFault& fault) {
  std::array<GameCell, 81> cells{};
  std::size_t n = 0;
  bool more_than_digits = false;
  for (std::string_view line : lines.content) {
    std::string spaced(line);
    for (char& ch : spaced) {
      if (is_frame(ch) || ch == '.' || ch == ':' || ch == '\'') ch = ' ';
    }
    for (std::size_t at = 0; (at = spaced.find_first_not_of(" \t", at)) != std::string::npos;) {
      const std::size_t end = std::min(spaced.find_first_of(" \t", at), spaced.size());
      if (n == 81 || !read_group(std::string_view(spaced).substr(at, end - at), cells[n])) {
        fault = group_fault(lines, line.substr(at, end - at), n);
        return false;
      }
      more_than_digits = more_than_digits || end - at > 1;
      ++n;
      at = end;
    }
  }
  if (n != 81) {
    // Only marks or a player's digits make a short text a candidate grid rather than a short
    // grid file with a stray character.
    fault.at = more_than_digits ? lines.text.data() + lines.text.size() : nullptr;
    fault.fault.error = GridRead::Error::too_few_cells;
    fault.fault.count = n;
    return false;
  }
  const bool game = !lines.states.empty();
  if (game && !apply_state_lines(lines.states, cells, fault.fault)) {
    fault.at = lines.text.data() + lines.text.size();
    return false;
  }
  if (!more_than_digits && !game) return false;
  take_cells(r, cells);
  r.game = game;
  return true;
}

void read_one_line(std::string_view line, GridRead& r) {
  std::size_t bad_at = 0;
  const std::string puzzle = one_line_puzzle(line, &bad_at);
  if (puzzle.empty()) {
    r.error = GridRead::Error::bad_symbol;
    r.bad = trimmed(line)[bad_at];
  } else {
    lay_clues(r, puzzle);
  }
}

// The first 81 symbols, whatever the layout; nothing after them is looked at.  Returns where a
// bad symbol stopped the reading.
const char* read_loosely(const Lines& lines, GridRead& r) {
  std::string grid;
  for (std::size_t i = 0; i < lines.content.size(); ++i) {
    for (const char& ch : lines.content[i]) {
      if (grid.size() == 81) break;
      if (is_blank(ch) || is_frame(ch)) continue;
      if (is_digit(ch) || is_empty_symbol(ch)) {
        grid += is_digit(ch) ? ch : '.';
        continue;
      }
      r.error = GridRead::Error::bad_symbol;
      r.bad = ch;
      r.line = lines.content_line[i];
      return &ch;
    }
  }
  if (grid.empty()) {
    r.error = GridRead::Error::no_symbol;
  } else {
    lay_clues(r, grid);
  }
  return nullptr;
}

// A text that is no grid of any form is blamed on what stopped its reading the furthest in: a
// game file or a candidate grid is not blamed on a "u" the loose reading cannot take.
void read_other_forms(const Lines& lines, GridRead& r) {
  GroupFault groups;
  if (read_groups(lines, r, groups)) return;
  if (!lines.states.empty()) {
    r = groups.fault;
    return;
  }
  if (lines.content.size() == 1 && trimmed(lines.content[0]).size() == 81) {
    read_one_line(lines.content[0], r);
    r.line = lines.content_line[0];
    return;
  }
  const char* stop = read_loosely(lines, r);
  if (stop != nullptr && groups.at != nullptr && groups.at > stop) r = groups.fault;
}

}  // namespace

GridRead read_grid_text(std::string_view text) {
  Lines lines = sort_lines(text);
  GridRead r;
  if (!read_collection(lines, r) && !read_copied_rows(lines.content, r)) {
    read_other_forms(lines, r);
  }
  if (r.error != GridRead::Error::none) {
    r.grid.clear();
    r.cells = {};
    r.collection.clear();
    r.game = false;
    return r;
  }
  r.header_lines = std::move(lines.header_lines);
  return r;
}

GridRead collection_puzzle(const GridRead& read, std::size_t k) {
  GridRead r;
  lay_clues(r, std::string_view(read.collection).substr(81 * k, 81));
  r.header_lines = read.header_lines;
  return r;
}
