#pragma once
// The program's arithmetic: every filter, rotation and layout formula depends on these rules
// bit for bit, so all real-to-integer conversions go through here.
#include <cmath>
#include <cstdint>

namespace pimbly {

// Round to nearest, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline int64_t RoundEven(double v) { return static_cast<int64_t>(std::nearbyint(v)); }
inline int32_t CLng(double v) { return static_cast<int32_t>(RoundEven(v)); }
inline int16_t CInt(double v) { return static_cast<int16_t>(RoundEven(v)); }

// Pi as every angle of the program has always been converted with: fourteen digits, so a
// rotation or an arrow's barbs keep their pixels.
constexpr double kPi = 3.14159265358979;

// Integer part: the floor, also for negative numbers (Int(-2.5) = -3).
inline double Int(double v) { return std::floor(v); }

// Integer division: both operands rounded first, then truncated towards zero.
inline int64_t IDiv(double a, double b) { return RoundEven(a) / RoundEven(b); }

// Remainder with the sign of the dividend, after rounding both operands.
inline int64_t Mod(double a, double b) { return RoundEven(a) % RoundEven(b); }

// Colour channels of a 0x00BBGGRR value.
inline int32_t Red(int32_t c) { return c & 0xFF; }
inline int32_t Green(int32_t c) { return (c >> 8) & 0xFF; }
inline int32_t Blue(int32_t c) { return (c >> 16) & 0xFF; }

// Compose a colour; a channel above 255 counts as 255, one below 0 as 0.
inline int32_t RGBColor(int32_t r, int32_t g, int32_t b) {
  auto clamp = [](int32_t v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
  return clamp(r) + 256 * clamp(g) + 65536 * clamp(b);
}

}  // namespace pimbly
