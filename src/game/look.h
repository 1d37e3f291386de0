// The colours the game gives its cells, and what a message box shows and answers.
#pragma once

#include <cstdint>

struct Rgb {
  std::uint8_t r, g, b;
  friend constexpr bool operator==(Rgb x, Rgb y) { return x.r == y.r && x.g == y.g && x.b == y.b; }
  friend constexpr bool operator!=(Rgb x, Rgb y) { return !(x == y); }
};

namespace rgb {
constexpr Rgb white{255, 255, 255};
constexpr Rgb black{0, 0, 0};
constexpr Rgb green{0, 128, 0};
constexpr Rgb red{255, 0, 0};
constexpr Rgb magenta{255, 0, 255};
constexpr Rgb light_green{192, 255, 192};
constexpr Rgb light_grey{224, 224, 224};
constexpr Rgb yellow{255, 255, 0};
}  // namespace rgb

enum class MessageIcon { none, exclamation, question, critical };
enum class MessageButtons { ok, yes_no };
enum class Reply { ok, yes, no };
