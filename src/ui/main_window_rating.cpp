// New puzzles by rating: a few bands of the difficulty scale, named as players know them, each
// a puzzle made on demand off the GUI thread and laid as New lays one.
#include <QAction>
#include <QMenu>
#include <chrono>

#include "generator/puzzle_generator.h"
#include "ui/main_window.h"

namespace {

struct RatingBand {
  TextKey name;
  int lo, hi;  // tenths, both ends included
};

constexpr RatingBand kRatingBands[] = {
    {TextKey::band_easy, 10, 25},     {TextKey::band_medium, 26, 40},
    {TextKey::band_hard, 41, 60},     {TextKey::band_fiendish, 61, 75},
    {TextKey::band_extreme, 76, 90},
};

}  // namespace

void MainWindow::build_rating_menu() {
  rating_menu = grid_menu->addMenu(QString());
  for (const RatingBand& band : kRatingBands) {
    rating_menu->addAction({}, this, [this, band] { new_puzzle_by_rating(band.lo, band.hi); });
  }
}

void MainWindow::translate_rating_menu() {
  rating_menu->setTitle(qtext(messages()[TextKey::menu_new_by_rating]));
  const char point = language() == Language::fr ? ',' : '.';
  const QList<QAction*> actions = rating_menu->actions();
  for (std::size_t i = 0; i < std::size(kRatingBands) && i < std::size_t(actions.size()); ++i) {
    const RatingBand& band = kRatingBands[i];
    actions[qsizetype(i)]->setText(qtext(messages()[band.name])
                                       .arg(qtext(tenths_text(band.lo, point)),
                                            qtext(tenths_text(band.hi, point))));
  }
}

// Escape or quitting gives up the search, and nothing changes.
void MainWindow::new_puzzle_by_rating(int lo, int hi) {
  if (solving_) return;
  std::optional<GeneratedPuzzle> made;
  const auto seed = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  const bool done = wait_for([&] {
    PuzzleGenerator generator(seed);
    PuzzleRequest request;
    request.min_tenths = lo;
    request.max_tenths = hi;
    request.stop = &hint_stop_;
    made = generator.generate(request);
  });
  if (!done || !made) return;
  game_.new_rated_puzzle(cells_text(made->clues), cells_text(made->solution), lo, hi);
  new_game_started();
  show_puzzle_commands();
  normal_pointer();
}
