// The difficulty of a puzzle on the scale players know: solved by always taking the easiest step
// available, each step worth its technique's value, the puzzle is worth its hardest step.  It
// plays the chain's techniques in its own order, by value, and never touches the hint chain.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/candidate_store.h"

// The steps the rater takes, in the order of their values.
enum class RatedStep : std::uint8_t {
  hidden_single_box,
  hidden_single_line,
  direct_pointing,
  direct_claiming,
  direct_hidden_pair,
  naked_single,
  direct_hidden_triple,
  pointing,
  claiming,
  naked_pair,
  x_wing,
  hidden_pair,
  naked_triple,
  swordfish,
  hidden_triple,
  sashimi_x_wing,
  finned_x_wing,
  xy_wing,
  xyz_wing,
  unique_rectangle,
  w_wing,
  naked_quad,
  jellyfish,
  colour_trap,
  colour_wrap,
  hidden_quad,
};
inline constexpr std::size_t rated_step_count = std::size_t(RatedStep::hidden_quad) + 1;

struct RatedStepInfo {
  RatedStep step;
  std::string_view token;  // the name sudoku-cli prints
  int tenths;              // the value, 12 for 1.2
};
// Every step with its value, in the order of the enum.
// clang-format off
inline constexpr std::array<RatedStepInfo, rated_step_count> rated_steps = {{
    {RatedStep::hidden_single_box,    "hidden_single_box",    12},
    {RatedStep::hidden_single_line,   "hidden_single_line",   15},
    {RatedStep::direct_pointing,      "direct_pointing",      17},
    {RatedStep::direct_claiming,      "direct_claiming",      19},
    {RatedStep::direct_hidden_pair,   "direct_hidden_pair",   20},
    {RatedStep::naked_single,         "naked_single",         23},
    {RatedStep::direct_hidden_triple, "direct_hidden_triple", 25},
    {RatedStep::pointing,             "pointing",             26},
    {RatedStep::claiming,             "claiming",             28},
    {RatedStep::naked_pair,           "naked_pair",           30},
    {RatedStep::x_wing,               "x_wing",               32},
    {RatedStep::hidden_pair,          "hidden_pair",          34},
    {RatedStep::naked_triple,         "naked_triple",         36},
    {RatedStep::swordfish,            "swordfish",            38},
    {RatedStep::hidden_triple,        "hidden_triple",        40},
    {RatedStep::sashimi_x_wing,       "sashimi_x_wing",       40},
    {RatedStep::finned_x_wing,        "finned_x_wing",        41},
    {RatedStep::xy_wing,              "xy_wing",              42},
    {RatedStep::xyz_wing,             "xyz_wing",             44},
    {RatedStep::unique_rectangle,     "unique_rectangle",     45},
    {RatedStep::w_wing,               "w_wing",               46},
    {RatedStep::naked_quad,           "naked_quad",           50},
    {RatedStep::jellyfish,            "jellyfish",            52},
    {RatedStep::colour_trap,          "colour_trap",          54},
    {RatedStep::colour_wrap,          "colour_wrap",          54},
    {RatedStep::hidden_quad,          "hidden_quad",          54},
}};
// clang-format on

constexpr bool steps_in_order() {
  for (std::size_t i = 0; i < rated_steps.size(); ++i) {
    if (std::size_t(rated_steps[i].step) != i) return false;
    if (i > 0 && rated_steps[i].tenths < rated_steps[i - 1].tenths) return false;
  }
  return true;
}
static_assert(steps_in_order(), "the steps are listed in enum order, by value");
inline const RatedStepInfo& info_of(RatedStep s) { return rated_steps[std::size_t(s)]; }

struct Rating {
  enum class End {
    solved,         // every cell filled: the rating is the hardest step
    beyond,         // no technique of ours goes on: the puzzle is worth more than the rating
    contradiction,  // the clues, or a wrong guess of the uniqueness techniques, break the rule
  };
  End end = End::solved;
  int tenths = 0;  // the hardest step taken, 0 when none was needed
  RatedStep hardest = RatedStep::hidden_single_box;
  std::array<int, rated_step_count> uses{};  // how often each step was taken
};

class RatingEngine;

// One rater holds an engine of its own: use one per thread.
class Rater {
 public:
  Rater();
  ~Rater();
  Rater(const Rater&) = delete;
  Rater& operator=(const Rater&) = delete;

  // The grid's digits, cell (l, c) at 9 (l - 1) + c - 1, 0 for an empty cell.
  Rating rate(const std::array<std::uint8_t, 81>& grid);

 private:
  std::unique_ptr<RatingEngine> engine_;
};

// One line: the rating ("4.2", or ">4.2" for more than 4.2), then each step taken with its count
// in the order of the scale, "4.2 hidden_single_box:31 naked_single:5 xy_wing:1"; a grid that
// breaks the rule gives "= contradiction".
std::string rating_summary(const Rating& r);
// "4.2": tenths with a decimal point.
std::string tenths_text(int tenths, char point);
