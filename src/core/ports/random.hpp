// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one uniform random source every draw uses, injected so tests can script it.
#include <cstddef>
#include <random>
#include <vector>

namespace quillow {

class Random {
 public:
  virtual ~Random() = default;
  // A uniform number in [0, 1).
  virtual double next() = 0;
};

// Unseeded generator for the running program.
class SystemRandom final : public Random {
 public:
  SystemRandom() : engine_(std::random_device{}()) {}
  double next() override { return std::generate_canonical<double, 53>(engine_); }

 private:
  std::mt19937_64 engine_;
};

// floor(random × n): 0 … n−1.
inline std::size_t randomInt(Random& random, std::size_t n) {
  const auto i = static_cast<std::size_t>(random.next() * static_cast<double>(n));
  return i < n ? i : n - 1;
}

template <typename T>
const T& pick(Random& random, const std::vector<T>& list) {
  return list[randomInt(random, list.size())];
}

}  // namespace quillow
