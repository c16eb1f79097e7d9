// The thirteen passes. Each works on the pixel buffer of the target, row after row within the
// columns it is given, and writes only pixels inside the picture (a write outside is dropped).
// Where the arithmetic is exact in integers (every pass but Crease and Wave) it is done in
// integers, with the same results as the real-number formulas and their ties-to-even rounding.
// The pixel loops are plain enough for the compiler to work several pixels at once, which it
// does only at its highest level of optimisation. Set before every include, so that the
// helpers from the headers are built alike and can be inlined into the loops.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif

#include "filters/filter_passes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "surface/numbers.h"

namespace pimbly {

namespace {

// The columns xa..xb and rows ya..yb of the pass that lie on the picture; empty when none do.
struct Span {
  int32_t x0, x1, y0, y1;  // both ends included
  bool Empty() const { return x1 < x0 || y1 < y0; }
};

Span OnPicture(const Surface& s, int32_t xa, int32_t xb, int32_t ya, int32_t yb) {
  return {std::max(xa, 0), std::min(xb, s.Width() - 1), std::max(ya, 0),
          std::min(yb, s.Height() - 1)};
}

void MarkColumns(Surface& s, const Span& sp) {
  if (!sp.Empty()) s.MarkDirty({sp.x0, sp.y0, sp.x1 + 1, sp.y1 + 1});
}

// Composition of three channels that are already non-negative: above 255 counts as 255.
inline uint32_t Compose(int32_t r, int32_t g, int32_t b) {
  return static_cast<uint32_t>(std::min(r, 255)) | static_cast<uint32_t>(std::min(g, 255)) << 8 |
         static_cast<uint32_t>(std::min(b, 255)) << 16;
}

// round(n / d) for n >= 0, halves to even.
inline int32_t DivRoundEven(int32_t n, int32_t d) {
  const int32_t q = n / d, twice = 2 * (n - q * d);
  return q + (twice > d || (twice == d && (q & 1)));
}

// round(n / 2) for any n, halves to even.
inline int32_t HalfRoundEven(int32_t n) {
  const int32_t q = n >> 1;  // the floor, also below zero
  return q + ((n & 1) && (q & 1));
}

inline int32_t IntFloor(double v) {
  const auto i = static_cast<int32_t>(v);
  return i - (v < i);
}

// Runs `f` on every pixel of the pass's rows y1..Y2 in columns xa..xb that lies on the
// picture: the passes that read each pixel live and write it back in place.
template <class F>
void EachPixel(const PassInput& in, int32_t xa, int32_t xb, F f) {
  Surface& s = in.target;
  const Span sp = OnPicture(s, xa, xb, in.r.y1, in.r.Y2);
  if (sp.Empty()) return;
  const size_t w = static_cast<size_t>(s.Width());
  uint32_t* bits = s.Bits();
  for (int32_t y = sp.y0; y <= sp.y1; ++y) {
    uint32_t* row = bits + static_cast<size_t>(y) * w;
    for (int32_t x = sp.x0; x <= sp.x1; ++x) f(row[x]);
  }
  MarkColumns(s, sp);
}

// A pass that changes each channel alone, by a table of the 256 values a channel can have.
void ChannelTablePass(const PassInput& in, int32_t xa, int32_t xb,
                      const std::array<uint8_t, 256>& table) {
  EachPixel(in, xa, xb, [&table](uint32_t& p) {
    p = table[p & 0xFF] | static_cast<uint32_t>(table[(p >> 8) & 0xFF]) << 8 |
        static_cast<uint32_t>(table[(p >> 16) & 0xFF]) << 16;
  });
}

// Each channel becomes round(|K + channel|), capped at 255 by the composition.
std::array<uint8_t, 256> ShiftTable(int32_t k) {
  std::array<uint8_t, 256> t{};
  for (int32_t c = 0; c < 256; ++c) t[c] = static_cast<uint8_t>(std::min(std::abs(k + c), 255));
  return t;
}

// round(|0.32 G + 0.32 R + 0.32 B|) in double with the single-precision weight. Each product
// and the sums are exact in double (0.32f has 24 significant bits, a channel 8), so the value
// is exactly 0.32f x (R + G + B): it depends on the sum alone and is never a half.
std::array<uint8_t, 766> GrayTable() {
  std::array<uint8_t, 766> t{};
  const double k = static_cast<double>(0.32f);
  for (int32_t n = 0; n < 766; ++n) {
    const int32_t g = std::min(n, 255), r = std::min(n - g, 255), b = n - g - r;
    t[n] = static_cast<uint8_t>(RoundEven(std::fabs(k * g + k * r + k * b)));
  }
  return t;
}

// The channels of the snapshot as rows, for the passes that read neighbours.
struct Planes {
  const int16_t* c[3];
  explicit Planes(const ColorArray& a) : c{a.red.get(), a.green.get(), a.blue.get()} {}
};

// Sharpen and Snow: value = |round(K (v - w) + v)|, w the pixel up and to the left, in
// integers as n / 2 with n = (2K + 2) v - 2K w (K is 0.5 or 24, so 2K is whole).
template <int32_t TwiceK>
void SharpenLike(const PassInput& in, int32_t xa, int32_t xb) {
  const ColorArray& a = *in.colors;
  Surface& s = in.target;
  const Span sp = OnPicture(s, xa, xb, in.r.y1 + 1, in.r.Y2);
  if (sp.Empty()) return;
  const Planes pl(a);
  const size_t w = static_cast<size_t>(s.Width());
  for (int32_t y = sp.y0; y <= sp.y1; ++y) {
    uint32_t* row = s.Bits() + static_cast<size_t>(y) * w;
    const size_t here = a.At(sp.x0, y), before = a.At(sp.x0 - 1, y - 1);
    for (int32_t i = 0; i <= sp.x1 - sp.x0; ++i) {
      int32_t v[3];
      for (int k = 0; k < 3; ++k) {
        const int32_t c = pl.c[k][here + i], b = pl.c[k][before + i];
        v[k] = std::abs(HalfRoundEven((TwiceK + 2) * c - TwiceK * b));
      }
      row[sp.x0 + i] = Compose(v[0], v[1], v[2]);
    }
  }
  MarkColumns(s, sp);
}

// Crease and Wave: column x moves as a whole to rows round(K sin(x) + y). The row below the
// picture that the snapshot holds as -1 is not written where it lands: the pixel keeps its
// colour rather than taking an invalid one.
void ShiftColumns(const PassInput& in, int32_t xa, int32_t xb, float k) {
  const ColorArray& a = *in.colors;
  Surface& s = in.target;
  const Span sp = OnPicture(s, xa, xb, 0, s.Height() - 1);
  if (sp.Empty()) return;
  const size_t w = static_cast<size_t>(s.Width());
  const int64_t h = s.Height();
  uint32_t* bits = s.Bits();
  for (int32_t x = sp.x0; x <= sp.x1; ++x) {
    const double shift = static_cast<double>(k) * std::sin(static_cast<double>(x));
    for (int32_t y = in.r.y1; y <= in.r.Y2; ++y) {
      const int32_t c = a.whole[a.At(x, y)];
      const int64_t to = RoundEvenQuick(shift + y);
      if (c == kInvalidColor || to < 0 || to >= h) continue;
      bits[static_cast<size_t>(to) * w + static_cast<size_t>(x)] = static_cast<uint32_t>(c);
    }
  }
  MarkColumns(s, sp);
}

}  // namespace

void SplitColor(int32_t colour, int32_t& red, int32_t& green, int32_t& blue) {
  red = colour % 256;
  green = (colour / 256) % 256;
  blue = (colour / 256) / 256;
}

void ColorArray::Dimension(const FilterRect& rect, bool wholeColour) {
  r = rect;
  wholeColor = wholeColour;
  filled = false;
  stride = std::max(rect.X2 - rect.x1 + 1, 0);
  const size_t n =
      static_cast<size_t>(stride) * static_cast<size_t>(std::max(rect.Y2 - rect.y1 + 1, 0));
  whole.reset();
  red.reset();
  green.reset();
  blue.reset();
  if (wholeColor) {
    whole.reset(new int32_t[n]);
  } else {
    red.reset(new int16_t[n]);
    green.reset(new int16_t[n]);
    blue.reset(new int16_t[n]);
  }
}

void ColorArray::ReadColumns(const Surface& s, int32_t xa, int32_t xb) {
  const int32_t width = s.Width(), height = s.Height();
  const size_t w = static_cast<size_t>(width);
  for (int32_t y = r.y1; y <= r.Y2; ++y) {
    const bool rowInside = y >= 0 && y < height;
    const uint32_t* row = rowInside ? s.Bits() + static_cast<size_t>(y) * w : nullptr;
    const size_t at = At(xa, y);
    if (rowInside && xa >= 0 && xb < width) {
      if (wholeColor) {
        for (int32_t x = xa; x <= xb; ++x)
          whole[at + static_cast<size_t>(x - xa)] = static_cast<int32_t>(row[x] & 0xFFFFFF);
      } else {
        for (int32_t x = xa; x <= xb; ++x) {
          const uint32_t p = row[x];
          const size_t i = at + static_cast<size_t>(x - xa);
          red[i] = static_cast<int16_t>(p & 0xFF);
          green[i] = static_cast<int16_t>((p >> 8) & 0xFF);
          blue[i] = static_cast<int16_t>((p >> 16) & 0xFF);
        }
      }
      continue;
    }
    for (int32_t x = xa; x <= xb; ++x) {
      const size_t i = at + static_cast<size_t>(x - xa);
      const bool inside = rowInside && x >= 0 && x < width;
      const uint32_t p = inside ? row[x] : 0;
      if (wholeColor) {
        whole[i] = inside ? static_cast<int32_t>(p & 0xFFFFFF) : kInvalidColor;
      } else {
        red[i] = inside ? static_cast<int16_t>(p & 0xFF) : int16_t{-1};
        green[i] = static_cast<int16_t>((p >> 8) & 0xFF);
        blue[i] = static_cast<int16_t>((p >> 16) & 0xFF);
      }
    }
  }
}

// ---- Passes that read each pixel live ----

void BlackAndWhitePass(const PassInput& in, int32_t xa, int32_t xb) {
  // A single channel of 192 or more makes the pixel white.
  EachPixel(in, xa, xb, [](uint32_t& p) {
    // Without branches: a picture's colours are too varied for them to be guessed right.
    const uint32_t light = static_cast<uint32_t>((p & 0xFF) >= 192) |
                           static_cast<uint32_t>(((p >> 8) & 0xFF) >= 192) |
                           static_cast<uint32_t>(((p >> 16) & 0xFF) >= 192);
    p = (0u - light) & 0xFFFFFFu;
  });
}

void BrightnessPass(const PassInput& in, int32_t xa, int32_t xb) {
  static const std::array<uint8_t, 256> step = ShiftTable(32), smallStep = ShiftTable(2);
  ChannelTablePass(in, xa, xb, in.small ? smallStep : step);
}

void DarknessPass(const PassInput& in, int32_t xa, int32_t xb) {
  // |channel - 32| reflects at zero: 10 becomes 22.
  static const std::array<uint8_t, 256> step = ShiftTable(-32), smallStep = ShiftTable(-2);
  ChannelTablePass(in, xa, xb, in.small ? smallStep : step);
}

void GrayBlackAndWhitePass(const PassInput& in, int32_t xa, int32_t xb) {
  EachPixel(in, xa, xb, [](uint32_t& p) {
    const int32_t r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
    const int32_t r1 = DivRoundEven(std::abs(r * (r + 2 * g - b)), 256);
    const int32_t g1 = DivRoundEven(std::abs(r1 * (r1 + 2 * b - g)), 256);
    const int32_t b1 = DivRoundEven(std::abs(g1 * (r1 + 2 * b - g1)), 256);
    // The three are capped by composing them, then averaged; a third is never a half.
    const int32_t sum = std::min(r1, 255) + std::min(g1, 255) + std::min(b1, 255);
    const auto grey = static_cast<uint32_t>((sum + 1) / 3);
    p = grey | grey << 8 | grey << 16;
  });
}

void GrayscalePass(const PassInput& in, int32_t xa, int32_t xb) {
  static const std::array<uint8_t, 766> grey = GrayTable();
  EachPixel(in, xa, xb, [](uint32_t& p) {
    const uint32_t v = grey[(p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF)];
    p = v | v << 8 | v << 16;
  });
}

void ReplaceColorsPass(const PassInput& in, int32_t xa, int32_t xb) {
  // Only an exact match is written; a colour that is not a 24-bit colour matches nothing.
  const Color from = in.replaced, to = in.replaceWith;
  if (from < 0 || from > 0xFFFFFF) return;
  const auto want = static_cast<uint32_t>(from);
  const auto put = static_cast<uint32_t>(to) & 0xFFFFFF;
  EachPixel(in, xa, xb, [want, put](uint32_t& p) {
    if ((p & 0xFFFFFF) == want) p = put;
  });
}

// ---- Passes that read the snapshot ----

void BlurPass(const PassInput& in, int32_t xa, int32_t xb) {
  // The nine pixels around and under each one, summed and divided by 10 (not 9): a flat area
  // comes out at nine tenths of its brightness. A sum's size is at most 9 x 255, so its
  // rounded, capped tenth comes from a table.
  static const std::array<uint8_t, 9 * 255 + 1> tenth = [] {
    std::array<uint8_t, 9 * 255 + 1> t{};
    for (int32_t n = 0; n < static_cast<int32_t>(t.size()); ++n)
      t[n] = static_cast<uint8_t>(std::min(DivRoundEven(n, 10), 255));
    return t;
  }();
  const ColorArray& a = *in.colors;
  Surface& s = in.target;
  const Span sp = OnPicture(s, xa, xb, in.r.y1 + 1, in.r.Y2 - 1);
  if (sp.Empty()) return;
  const Planes pl(a);
  const size_t w = static_cast<size_t>(s.Width());
  const auto stride = static_cast<size_t>(a.stride);
  const auto n = static_cast<size_t>(sp.x1 - sp.x0 + 1);
  // One channel of a row at a time, so that the sums run along the row.
  std::vector<uint32_t> channel(3 * n);
  for (int32_t y = sp.y0; y <= sp.y1; ++y) {
    const size_t mid = a.At(sp.x0, y);
    for (int k = 0; k < 3; ++k) {
      const int16_t* up = pl.c[k] + mid - stride;
      const int16_t* at = pl.c[k] + mid;
      const int16_t* down = pl.c[k] + mid + stride;
      uint32_t* out = channel.data() + k * n;
      for (size_t i = 0; i < n; ++i) {
        const int32_t sum = up[i - 1] + up[i] + up[i + 1] + at[i - 1] + at[i] + at[i + 1] +
                            down[i - 1] + down[i] + down[i + 1];
        out[i] = sum;
      }
      for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<uint32_t>(tenth[std::abs(static_cast<int32_t>(out[i]))]) << (8 * k);
    }
    uint32_t* row = s.Bits() + static_cast<size_t>(y) * w + sp.x0;
    for (size_t i = 0; i < n; ++i) row[i] = channel[i] | channel[n + i] | channel[2 * n + i];
  }
  MarkColumns(s, sp);
}

void EmbossPass(const PassInput& in, int32_t xa, int32_t xb) {
  // Each channel against the pixel down and to the right, offset by -128: flat areas go grey.
  const ColorArray& a = *in.colors;
  Surface& s = in.target;
  const Span sp = OnPicture(s, xa, xb, in.r.y1, in.r.Y2 - 1);
  if (sp.Empty()) return;
  const Planes pl(a);
  const size_t w = static_cast<size_t>(s.Width());
  for (int32_t y = sp.y0; y <= sp.y1; ++y) {
    uint32_t* row = s.Bits() + static_cast<size_t>(y) * w;
    const size_t here = a.At(sp.x0, y), after = a.At(sp.x0 + 1, y + 1);
    for (int32_t i = 0; i <= sp.x1 - sp.x0; ++i) {
      int32_t v[3];
      for (int k = 0; k < 3; ++k) v[k] = std::abs(pl.c[k][here + i] - pl.c[k][after + i] - 128);
      row[sp.x0 + i] = Compose(v[0], v[1], v[2]);
    }
  }
  MarkColumns(s, sp);
}

void SharpenPass(const PassInput& in, int32_t xa, int32_t xb) { SharpenLike<1>(in, xa, xb); }
void SnowPass(const PassInput& in, int32_t xa, int32_t xb) { SharpenLike<48>(in, xa, xb); }

void CreasePass(const PassInput& in, int32_t xa, int32_t xb) { ShiftColumns(in, xa, xb, 512.0f); }
void WavePass(const PassInput& in, int32_t xa, int32_t xb) { ShiftColumns(in, xa, xb, 4.0f); }

void DiffusePass(const PassInput& in, int32_t xa, int32_t xb) {
  // Column after column, as the four random numbers of each pixel are drawn in that order.
  // Red comes from a pixel above or below, green from one to the side, blue from anywhere
  // within two pixels; every sample lies in the rectangle.
  const ColorArray& a = *in.colors;
  Surface& s = in.target;
  Random& rng = *in.rng;
  const int32_t ya = in.r.y1 + 2, yb = in.r.Y2 - 3;
  if (yb < ya) return;
  const size_t w = static_cast<size_t>(s.Width());
  const int32_t width = s.Width(), height = s.Height();
  uint32_t* bits = s.Bits();
  const auto d = [](double u) { return IntFloor(5 * u - 2); };
  const auto stride = static_cast<ptrdiff_t>(a.stride);
  for (int32_t x = xa; x <= xb; ++x) {
    const int32_t* column = a.whole.get() + a.At(x, ya);
    for (int32_t y = ya; y <= yb; ++y, column += stride) {
      const int32_t d1 = d(rng.Next()), d2 = d(rng.Next()), d3 = d(rng.Next()), d4 = d(rng.Next());
      const int32_t red = std::abs(column[d1 * stride] % 256);
      const int32_t green = std::abs((column[d2] / 256) % 256);
      const int32_t blue = std::abs(column[d3 * stride + d4] / 65536);
      if (x < 0 || x >= width || y < 0 || y >= height) continue;
      bits[static_cast<size_t>(y) * w + static_cast<size_t>(x)] = Compose(red, green, blue);
    }
  }
  MarkColumns(s, OnPicture(s, xa, xb, ya, yb));
}

}  // namespace pimbly
