/*
 * Writes a game as text and puts the extra state of its cells back when the text is read. The
 * image holds the same 81 cells twice: first as state tokens, then as plain grid tokens. On
 * reading, the cells must already be filled from the grid lines, because the state tokens carry no
 * digits; they add origin, type size and marks. Everything is checked on a copy, which replaces
 * the caller's cells only at the very end.
 */
#include "io/game_file.h"

#include <algorithm>
#include <cctype>

#include "core/bits.h"

namespace {

constexpr std::string_view kStatePrefix = "#~";
constexpr std::string_view kOrigins = "eguhs";  // in the order of Origine

std::string marks_text(unsigned marks) {
  std::string text;
  for (int d = 1; d <= 9; ++d) {
    if (marks & (1u << d)) text += char('0' + d);
  }
  return text;
}

// A cleared clue takes the letter of an open cell but keeps the capital: with marks 2 and 5 it
// becomes "E25", while a clue 7 without marks is "G".
std::string state_token(const GameCell& x) {
  const bool cleared = x.clue() && x.digit == 0;
  const char letter = kOrigins[std::size_t(cleared ? Origin::none : x.origin)];
  std::string token(1, x.clue() ? char(std::toupper(letter)) : letter);
  if (x.type_size == TypeSize::hint) token += '^';
  return token + marks_text(x.marks);
}

std::string grid_token(const GameCell& x) {
  if (x.digit == 0) return bit_count(x.marks) > 1 ? marks_text(x.marks) : "123456789";
  const std::string digit(1, char('0' + x.digit));
  return x.origin == Origin::clue ? digit : "u" + digit;
}

// The origin the token's letter says; `capital` when it is drawn on the clue colour.
bool read_state_token(std::string_view token, GameCell& x, bool& capital) {
  // The letter's position in kOrigins is cast straight to Origin, so the string and the enum must
  // keep the same order.
  const std::size_t origin =
      token.empty() ? std::string_view::npos : kOrigins.find(char(std::tolower(token[0])));
  if (origin == std::string_view::npos) return false;
  x.origin = Origin(origin);
  capital = std::isupper(static_cast<unsigned char>(token[0])) != 0;
  token.remove_prefix(1);
  x.type_size = !token.empty() && token[0] == '^' ? TypeSize::hint : TypeSize::grid;
  if (x.type_size == TypeSize::hint) token.remove_prefix(1);
  x.marks = 0;
  for (char ch : token) {
    if (ch < '1' || ch > '9') return false;
    x.marks |= std::uint16_t(1u << (ch - '0'));
  }
  return true;
}

std::string rows(const std::array<GameCell, 81>& cells, std::string (*token)(const GameCell&),
                 std::string_view prefix) {
  std::string text;
  for (std::size_t k = 0; k < 81; ++k) {
    text += k % 9 == 0 ? prefix : " ";
    text += token(cells[k]);
    if (k % 9 == 8) text += "\r\n";
  }
  return text;
}

}  // namespace

std::string game_file_image(const std::array<GameCell, 81>& cells,
                            const std::vector<std::string>& header_lines) {
  std::string image;
  for (const std::string& line : header_lines) image += line + "\r\n";
  return image + rows(cells, state_token, "#~ ") + rows(cells, grid_token, "");
}

bool is_state_line(std::string_view line) { return line.substr(0, 2) == kStatePrefix; }

namespace {

// The kind of cell the grid line gives: a clue, a digit of someone else, or none.
bool same_kind(const GameCell& grid, Origin said) {
  // A grid token "u5" accepts the player, a hint or the solver as origin, since the grid line
  // cannot tell them apart.
  if (grid.digit == 0) return said == Origin::none;
  if (grid.origin == Origin::clue) return said == Origin::clue;
  return said != Origin::clue && said != Origin::none;
}

// Row `row` of the cells from one "#~" line: exactly nine tokens.
bool read_state_row(std::string_view line, std::size_t row, std::array<GameCell, 81>& read,
                    std::array<bool, 81>& capitals) {
  // The two prefix characters are cut off unchecked, so the line must have passed is_state_line.
  line.remove_prefix(kStatePrefix.size());
  std::size_t n = 0;
  for (std::size_t at = 0; (at = line.find_first_not_of(" \t", at)) != std::string_view::npos;) {
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    const std::size_t k = 9 * row + n;
    // The test for a tenth token comes first: in the last row it would otherwise write to index
    // 81, past both arrays.
    if (n == 9 || !read_state_token(line.substr(at, end - at), read[k], capitals[k])) return false;
    ++n;
    at = end;
  }
  return n == 9;
}

}  // namespace

bool apply_state_lines(const std::vector<StateLine>& lines, std::array<GameCell, 81>& cells,
                       GridRead& fault) {
  // Starts from the grid's cells so that their digits stay; the tokens overwrite only origin, type
  // size and marks.
  std::array<GameCell, 81> read = cells;
  std::array<bool, 81> capitals{};
  // Rows are read before their number is checked, so an unreadable line among the first nine is
  // reported ahead of a wrong count.
  for (std::size_t row = 0; row < lines.size() && row < 9; ++row) {
    if (!read_state_row(lines[row].text, row, read, capitals)) {
      fault.error = GridRead::Error::bad_state_line;
      fault.line = lines[row].number;
      return false;
    }
  }
  if (lines.size() != 9) {
    fault.error = GridRead::Error::state_rows;
    fault.count = lines.size();
    return false;
  }
  for (std::size_t k = 0; k < 81; ++k) {
    // Compared before the origins are adjusted below: a cleared clue still says "open cell" here,
    // as its grid line does.
    if (same_kind(cells[k], read[k].origin)) continue;
    fault.error = GridRead::Error::state_disagrees;
    fault.line = lines[k / 9].number;
    fault.cell = int(k);
    return false;
  }
  // A clue keeps its colour once cleared; one drawn as an entry is the player's digit.
  for (std::size_t k = 0; k < 81; ++k) {
    Origin& origin = read[k].origin;
    if (capitals[k] && read[k].digit == 0) origin = Origin::clue;
    if (!capitals[k] && origin == Origin::clue) origin = Origin::player;
  }
  cells = read;
  return true;
}
