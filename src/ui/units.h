#pragma once
// Conversions between the window model's units and Qt's: twips to pixels, 0x00BBGGRR colours,
// and surfaces shown without copying their pixels.
#include <QColor>
#include <QImage>
#include <QRect>

#include "controls/controls.h"
#include "surface/numbers.h"

namespace pimbly::ui {

// Nearest pixel. Fifteen is odd, so no twips value lies halfway between two pixels and the
// rounding rule for halves never comes into play; whole-number arithmetic gives the same
// result as rounding the quotient, cheaply enough for every Sync.
inline int Px(int32_t twips) {
  const int64_t n = 2 * static_cast<int64_t>(twips) + kTwipsPerPixel;
  const int64_t d = 2 * kTwipsPerPixel;
  return static_cast<int>(n >= 0 ? n / d : -((-n + d - 1) / d));
}
inline int32_t Twips(int px) { return px * kTwipsPerPixel; }

// A twips rectangle on whole pixels: edges are converted, not sizes, so panels that touch in
// twips still touch on screen.
inline QRect PxRect(int32_t left, int32_t top, int32_t width, int32_t height) {
  const int l = Px(left), t = Px(top);
  return QRect(l, t, Px(left + width) - l, Px(top + height) - t);
}

inline QColor ToQColor(Color c) { return QColor(Red(c), Green(c), Blue(c)); }
inline Color FromQColor(const QColor& q) { return RGBColor(q.red(), q.green(), q.blue()); }

// The surface's own buffer seen as a QImage. Its bytes are R, G, B, 0 on this byte order,
// which Format_RGBX8888 paints opaque as they are; the image is valid while the surface
// keeps its size.
inline QImage WrapSurface(const Surface& s) {
  if (s.IsEmpty()) return {};
  return QImage(reinterpret_cast<const uchar*>(s.Bits()), s.Width(), s.Height(),
                s.Width() * static_cast<int>(sizeof(uint32_t)), QImage::Format_RGBX8888);
}

inline QRect ToQRect(const RectL& r) {
  return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

}  // namespace pimbly::ui

#include <QFont>
#include <tuple>

namespace pimbly::ui {

// The design's "MS Sans Serif" is the platform's plain sans-serif face here.
inline QFont ToQFont(const FontInfo& f) {
  QFont q(f.Name == "MS Sans Serif" ? QStringLiteral("Sans Serif")
                                    : QString::fromStdString(f.Name));
  q.setPointSizeF(f.Size > 0 ? f.Size : 8.0);
  q.setBold(f.Bold);
  q.setItalic(f.Italic);
  q.setStrikeOut(f.Strikethrough);
  q.setUnderline(f.Underline);
  return q;
}

inline auto FontKey(const FontInfo& f) {
  return std::tie(f.Name, f.Size, f.Bold, f.Italic, f.Strikethrough, f.Underline);
}

}  // namespace pimbly::ui
