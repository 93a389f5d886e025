/*
 * Draws numbers from engine_; with a fixed seed, seeds_ supplies the engine's seeds, so the same
 * calls give the same draws.
 */
#include "runtime/random.h"

#include <algorithm>

namespace ts {

Random::Random(std::optional<std::uint64_t> seed) : fixed_(seed) {
  // Must come before reseed(), which takes the first seed from seeds_.
  if (fixed_) seeds_.seed(*fixed_);
  reseed();
}

void Random::reseed() {
  if (fixed_) {
    engine_.seed(seeds_());
  } else {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    engine_.seed(seq);
  }
}

int Random::range(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

int Random::choose(std::initializer_list<int> values) {
  // Without this, range(0, -1) would swap its bounds and could pick position -1.
  if (values.size() == 0) return 0;
  const int i = range(0, static_cast<int>(values.size()) - 1);
  return *(values.begin() + i);
}

}  // namespace ts
