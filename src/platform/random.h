#pragma once
// The program's one source of uniform random numbers. The airbrush and the Diffuse filter
// draw from the same generator, so re-seeding it before a burst affects what follows.
#include <cstdint>

namespace pimbly {

// A permuted congruential generator (PCG32): statistically sound for spraying dots and
// scattering pixels, and a few instructions a number, where Diffuse draws four per pixel.
class Random {
 public:
  void Seed(uint32_t seed) {
    state_ = 0;
    Draw();
    state_ += seed;
    Draw();
  }
  // Uniform in [0, 1): the largest 32-bit draw over 2^32 is still below 1 in a double.
  double Next() { return static_cast<double>(Draw()) * (1.0 / 4294967296.0); }

 private:
  uint32_t Draw() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + kIncrement;
    const auto mixed = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    const auto turn = static_cast<uint32_t>(old >> 59);
    return (mixed >> turn) | (mixed << ((32 - turn) & 31));
  }
  static constexpr uint64_t kIncrement = 1442695040888963407ULL;
  uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace pimbly
