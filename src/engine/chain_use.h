// Which techniques of the hint chain a puzzle needs: those the chain uses on the way to the
// solution, played as a player answering Yes to every hint.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/techniques.h"

struct ChainUse {
  HintEnd end = HintEnd::no_hint;
  std::array<int, chain_length> uses{};  // by chain position

  bool completed() const { return end == HintEnd::completed; }
  // Whether the chain used the technique of that name on the way to the end it reached.
  bool uses_technique(std::string_view name) const;
};

// Cell (l, c) at 9 (l - 1) + c - 1, 0 for an empty cell.
ChainUse chain_use(const std::array<std::uint8_t, 81>& grid);
