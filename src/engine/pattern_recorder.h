// The cells painted while a technique runs, which become its finding's pattern.  A technique may
// clear its highlights after an attempt that removed nothing, or as it ends: the codes standing
// when a clearing began are kept, and are the pattern when the call ends in a clearing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/hint_run.h"

class PatternRecorder {
 public:
  void start() {
    on_ = true;
    clearing_ = false;
    painted_.fill(code_clear);
    before_clearing_.fill(code_clear);
  }
  void stop() { on_ = false; }
  bool on() const { return on_; }

  // Grey marks a filled cell, not a role in a pattern.
  void paint(int n, int code) {
    const std::size_t cell = std::size_t(n - 1);
    if (code == code_light_grey) return;
    if (code != code_clear) {
      painted_[cell] = std::uint8_t(code);
      clearing_ = false;
      return;
    }
    if (painted_[cell] == code_clear) return;
    if (!clearing_) before_clearing_ = painted_;
    clearing_ = true;
    painted_[cell] = code_clear;
  }

  // Row-major.
  std::vector<PaintedCell> pattern() const {
    const std::array<std::uint8_t, 81>& codes = clearing_ ? before_clearing_ : painted_;
    std::vector<PaintedCell> cells;
    for (std::size_t k = 0; k < codes.size(); ++k) {
      if (codes[k] != code_clear) cells.push_back({int(k / 9) + 1, int(k % 9) + 1, codes[k]});
    }
    return cells;
  }

 private:
  bool on_ = false, clearing_ = false;
  std::array<std::uint8_t, 81> painted_{}, before_clearing_{};
};
