// Where the generator's random draws come from: uniform numbers in [0, 1).
#pragma once

#include <chrono>
#include <cstdint>
#include <random>

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void reseed() = 0;  // a fresh sequence, where the source has a clock to seed from
  virtual double next() = 0;  // uniform in [0, 1)
};

// The program's source: a Mersenne twister seeded from the clock on every new puzzle.
class ClockRandom : public RandomSource {
 public:
  void reseed() override {
    engine_.seed(
        std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  }
  // 53 random bits scaled by 2^-53: never 1.0, unlike some uniform_real_distribution builds.
  double next() override { return double(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_;
};
