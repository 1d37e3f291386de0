// Rates a file of puzzles against a file of their ratings on the scale (one a line each) and
// prints, per rating, how many the rater gives exactly and within 0.2, the worst disagreements,
// and the time taken, one thread:
//   rater_calibration PUZZLES RATINGS [--list]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/rater.h"

namespace {

// Puzzles that share one expected rating. `near` includes the exact ones, while `exact`, `over`
// and `under` add up to `count`.
struct Bucket {
  int count = 0, exact = 0, near = 0, over = 0, under = 0;
  std::vector<double> ms;
};

// Symbols other than 1 to 9 become 0, as do the cells a short line leaves out; symbols past the
// 81st are ignored.
std::array<std::uint8_t, 81> grid_of(const std::string& puzzle) {
  std::array<std::uint8_t, 81> g{};
  for (std::size_t i = 0; i < 81 && i < puzzle.size(); ++i)
    if (puzzle[i] >= '1' && puzzle[i] <= '9') g[i] = std::uint8_t(puzzle[i] - '0');
  return g;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: rater_calibration PUZZLES RATINGS [--list]\n";
    return 2;
  }
  const bool list = argc > 3 && std::string(argv[3]) == "--list";
  std::ifstream puzzles(argv[1]), ratings(argv[2]);
  std::map<int, Bucket> buckets;
  Rater rater;
  std::string p, r;
  int total = 0, exact = 0, near = 0;
  double all_ms = 0;
  while (std::getline(puzzles, p) && std::getline(ratings, r)) {
    // Ratings are compared as whole tenths. Adding 0.5 before the cast rounds to the nearest, so a
    // product of 41.999 gives 42, not 41.
    const int want = int(std::stod(r) * 10 + 0.5);
    const auto t0 = std::chrono::steady_clock::now();
    const Rating got = rater.rate(grid_of(p));
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // A puzzle the rater does not solve counts as 0, so against a rating of 4.2 it falls under
    // `below` and outside the 0.2 margin.
    const int value = got.end == Rating::End::solved ? got.tenths : 0;
    Bucket& b = buckets[want];
    ++b.count, ++total;
    b.ms.push_back(ms);
    all_ms += ms;
    if (value == want) ++b.exact, ++exact;
    if (std::abs(value - want) <= 2) ++b.near, ++near;
    if (value > want) ++b.over;
    if (value < want) ++b.under;
    if (list) std::cout << p << ' ' << r << ' ' << rating_summary(got) << '\n';
  }
  std::printf("rating  count  exact  within0.2  below  above  median_ms\n");
  // A bucket exists only once a puzzle was counted in it, so neither the divisions nor the median
  // meet an empty one. With four times the median is the third smallest.
  for (auto& [t, b] : buckets) {
    std::sort(b.ms.begin(), b.ms.end());
    std::printf("%d.%d %8d %5.0f%% %8.0f%% %6d %6d %9.2f\n", t / 10, t % 10, b.count,
                100.0 * b.exact / b.count, 100.0 * b.near / b.count, b.under, b.over,
                b.ms[b.ms.size() / 2]);
  }
  std::printf("all %10d %5.1f%% %8.1f%%   %.0f puzzles/s\n", total, 100.0 * exact / total,
              100.0 * near / total, total / (all_ms / 1000));
  // Chosen by the expected rating, not the rater's. Joined sorted runs are not sorted as a whole,
  // hence the second sort.
  std::vector<double> hard;
  for (const auto& [t, b] : buckets)
    if (t >= 80) hard.insert(hard.end(), b.ms.begin(), b.ms.end());
  if (!hard.empty()) {
    std::sort(hard.begin(), hard.end());
    std::printf("rated 8.0 and up: %zu puzzles, median %.1f ms\n", hard.size(), hard[hard.size() / 2]);
  }
}
