// The record of finished games: for each level, every game's time and whether hints helped; from
// it, the count, the best time and the median time, with and without hints.  Kept as text, one
// game a line: "<level> <seconds> <hints 0|1>".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FinishedGame {
  int level;  // 0 (Newbie) to 4 (Diabolic)
  long long seconds;
  bool hints;  // the player accepted at least one hint
};

struct RecordSummary {
  int count = 0;
  std::optional<long long> best, median;  // none while count is 0
};

class GameRecords {
 public:
  static constexpr int levels = 5;

  void add(const FinishedGame& game);
  RecordSummary summary(int level, bool hints) const;
  const std::vector<FinishedGame>& games() const { return games_; }

  std::string text() const;
  // Lines that are not a game of a known level are left out.
  static GameRecords from_text(std::string_view text);

 private:
  std::vector<FinishedGame> games_;
};
