// Random draws: reseeded unpredictably, or repeatably from a fixed seed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>

namespace ts {

class Random {
 public:
  explicit Random(std::optional<std::uint64_t> seed = std::nullopt);

  // A new unpredictable seed; with a fixed seed, the next seed of its sequence.
  void reseed();
  // A whole number drawn uniformly from lo to hi, both included.
  int range(int lo, int hi);
  // One of the given values, each equally likely.
  int choose(std::initializer_list<int> values);

 private:
  std::optional<std::uint64_t> fixed_;
  std::mt19937_64 seeds_;
  std::mt19937_64 engine_;
};

}  // namespace ts
