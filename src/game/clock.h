// The time spent on a game: it runs only while nothing stops it (the player's pause, a minimised
// window, a finished grid).  The caller gives the time, so that the clock needs no timer.
#pragma once

#include <chrono>
#include <string>

class GameClock {
 public:
  using Time = std::chrono::steady_clock::time_point;
  using Seconds = std::chrono::seconds;

  // What can stop the clock; each is set and lifted on its own.
  enum Stop : unsigned { paused = 1u << 0, minimised = 1u << 1, finished = 1u << 2 };

  // A new game that has already taken `elapsed`, running unless stopped.
  void restart(Time now, Seconds elapsed = Seconds(0));
  void set_stop(Stop why, bool on, Time now);
  bool stopped(Stop why) const { return (stops_ & why) != 0; }
  bool running() const { return stops_ == 0; }
  Seconds elapsed(Time now) const;

 private:
  std::chrono::steady_clock::duration banked_{};  // time up to the last stop
  Time since_{};                                  // when it last started running
  unsigned stops_ = 0;
};

// "12:34", or "1:02:03" past an hour.
std::string clock_text(GameClock::Seconds elapsed);
