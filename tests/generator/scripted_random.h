// A random source that plays back given draws, then repeats a default value.
#pragma once

#include <deque>
#include <initializer_list>

#include "generator/random_source.h"

class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(double otherwise = 0.0) : otherwise_(otherwise) {}

  void script(std::initializer_list<double> draws) { draws_.insert(draws_.end(), draws); }
  int reseeds() const { return reseeds_; }

  void reseed() override { ++reseeds_; }
  double next() override {
    if (draws_.empty()) return otherwise_;
    const double r = draws_.front();
    draws_.pop_front();
    return r;
  }

 private:
  std::deque<double> draws_;
  double otherwise_;
  int reseeds_ = 0;
};

// Draws under which every shuffle keeps its order and nothing is transposed: floor(r i) = i - 1.
constexpr double kKeepOrder = 0.999;
