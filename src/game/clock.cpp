/*
 * Banks completed stretches of running time and adds the current one on demand.
 */
#include "game/clock.h"

#include <cstdio>

// Pause and minimise outlive a restart.
void GameClock::restart(Time now, Seconds elapsed) {
  banked_ = elapsed;
  since_ = now;
  stops_ &= ~unsigned(finished);
}

void GameClock::set_stop(Stop why, bool on, Time now) {
  const bool was_running = running();
  stops_ = on ? stops_ | why : stops_ & ~unsigned(why);
  // A second stop while already stopped banks nothing, so no stretch counts twice.
  if (was_running && !running()) banked_ += now - since_;
  if (!was_running && running()) since_ = now;
}

GameClock::Seconds GameClock::elapsed(Time now) const {
  const auto total = running() ? banked_ + (now - since_) : banked_;
  return std::chrono::duration_cast<Seconds>(total);
}

std::string clock_text(GameClock::Seconds elapsed) {
  const long long s = elapsed.count() < 0 ? 0 : elapsed.count();
  char text[32];
  if (s < 3600) {
    std::snprintf(text, sizeof text, "%02lld:%02lld", s / 60, s % 60);
  } else {
    // 3723 seconds: 3600 + 2 * 60 + 3, so "1:02:03".
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  }
  return text;
}
