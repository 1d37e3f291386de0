/*
 * Keeps finished games in the order they were added, sums them up by level and use of hints, and
 * converts them to text and back. Both a new game and a line read back go through add, so every
 * stored game has a known level and a time that is not negative.
 */
#include "game/records.h"

#include <algorithm>
#include <sstream>

namespace {

bool is_valid(const FinishedGame& g) {
  return g.level >= 0 && g.level < GameRecords::levels && g.seconds >= 0;
}

}  // namespace

void GameRecords::add(const FinishedGame& game) {
  if (is_valid(game)) games_.push_back(game);
}

// The median of an even count is the mean of the two middle times, rounded down, taken without
// adding them: two times near the largest would overflow.
RecordSummary GameRecords::summary(int level, bool hints) const {
  std::vector<long long> times;
  for (const FinishedGame& g : games_) {
    if (g.level == level && g.hints == hints) times.push_back(g.seconds);
  }
  RecordSummary s;
  s.count = int(times.size());
  if (times.empty()) return s;
  std::sort(times.begin(), times.end());
  const std::size_t mid = times.size() / 2;
  s.best = times.front();
  // For 10 and 15 the median is 10 + 5 / 2 = 12; for three times, mid is 1, the middle one.
  s.median = times.size() % 2 ? times[mid] : times[mid - 1] + (times[mid] - times[mid - 1]) / 2;
  return s;
}

std::string GameRecords::text() const {
  std::string text;
  for (const FinishedGame& g : games_) {
    text += std::to_string(g.level) + ' ' + std::to_string(g.seconds) + ' ' +
            (g.hints ? '1' : '0') + '\n';
  }
  return text;
}

GameRecords GameRecords::from_text(std::string_view text) {
  GameRecords records;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    FinishedGame g{};
    int hints = -1;
    std::string rest;
    // All three fields must parse and nothing but white space may follow: "2 340 1" is kept, "2
    // 340 2" and "2 340 1 x" are dropped.
    if (fields >> g.level >> g.seconds >> hints && (hints == 0 || hints == 1) &&
        !(fields >> rest)) {
      g.hints = hints == 1;
      records.add(g);
    }
  }
  return records;
}
