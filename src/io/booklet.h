// Booklets of puzzles: a collection on pages of one to six puzzles, each under its number (and
// its rating when known), and their solutions on pages at the end.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "game/messages.h"
#include "io/grid_drawing.h"

class Paper;
class QIODevice;
class Rater;

struct BookletPuzzle {
  std::string puzzle;  // 81 characters, '.' for an empty cell
  std::string rating;  // as the reader reads it, beside the number; empty when not known
};

struct BookletOptions {
  int per_page = 4;  // 1 to 6
  bool solutions = false;
  Language language = Language::en;
};

inline constexpr int kSolutionsPerPage = 6;

// A grid with the line that names it, on a page of several.
struct Slot {
  QString label;
  GridDrawing grid;
};

// The slots on the current page under a heading (none when empty), in the places of a page of
// `places` slots (at least as many as shown): one or two one above the other, more in two columns.
void paint_slots(Paper& paper, const QString& heading, const std::vector<Slot>& shown,
                 std::size_t places);

// The rating of a puzzle (81 characters) as the reader reads it, in the language given.
std::string rating_of(Rater& rater, const std::string& puzzle, Language language);

// "Puzzle 3" in the table's language, then " – " and the rating when known.
QString puzzle_label(int number, const BookletPuzzle& puzzle, const Messages& messages);

QByteArray booklet_pdf(const std::vector<BookletPuzzle>& puzzles, const BookletOptions& options);
int booklet_page_count(std::size_t puzzles, const BookletOptions& options);

// Hands every puzzle of a booklet to `take`, in order, with its rating when `rated`: asked once
// for the grids and once more for the solutions (unrated), so that no puzzle need be held.
// False when the puzzles could not be read again.
using BookletTake = std::function<void(const BookletPuzzle&)>;
using BookletSource = std::function<bool(bool rated, const BookletTake& take)>;
// Told after each page: the pages written and the pages in all.
using PageProgress = std::function<void(int written, int total)>;
// Writes the booklet of the `count` puzzles of `source` to `out`, each page as soon as it is
// drawn; false when it could not be drawn or the source failed.
bool write_booklet(QIODevice& out, std::size_t count, const BookletSource& source,
                   const BookletOptions& options, const PageProgress& progress = {});
