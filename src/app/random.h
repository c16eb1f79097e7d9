#pragma once
// The program's one source of uniform random numbers. The airbrush and the Diffuse filter
// draw from the same generator, so re-seeding it before a burst affects what follows.
#include <cstdint>
#include <random>

namespace pimbly {

class Random {
 public:
  void Seed(uint32_t seed) { engine_.seed(seed); }
  // Uniform in [0, 1): the largest 32-bit draw over 2^32 is still below 1 in a double.
  double Next() { return static_cast<double>(engine_()) * (1.0 / 4294967296.0); }

 private:
  std::mt19937 engine_;
};

}  // namespace pimbly
