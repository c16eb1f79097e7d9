#!/usr/bin/env bash
# Regenerates the picture reader fixtures: ImageMagick's decoding of every good bmpsuite file
# (the reference the conformance test compares with) and small pictures in the other formats.
# Run by hand after changing them; the tests only read the results.
#   needs: imagemagick (convert), coreutils
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert

# bmpsuite references: binary PPM (P6, 8 bits a channel) of what ImageMagick reads.
mkdir -p "$here/bmpsuite-ref"
rm -f "$here"/bmpsuite-ref/*.ppm
for f in "$here"/bmpsuite/g/*.bmp; do
  "$convert" "$f" -depth 8 "ppm:$here/bmpsuite-ref/$(basename "${f%.bmp}").ppm"
done

out="$here/formats"
mkdir -p "$out"
rm -f "$out"/*
cd "$out"

# 48 x 32 in four flat quadrants (red, lime, blue, white), edges on 8-pixel block borders so
# JPEG keeps each quadrant's centre close to its colour.
"$convert" -size 24x16 xc:red xc:lime +append \( -size 24x16 xc:blue xc:white +append \) -append \
  -depth 8 -type TrueColor -strip quadrants.png
"$convert" quadrants.png -quality 90 -sampling-factor 2x2 -strip baseline.jpg
"$convert" quadrants.png -quality 90 -interlace JPEG -strip progressive.jpg
"$convert" quadrants.png -colorspace Gray -quality 90 -strip grey.jpg
"$convert" quadrants.png -colorspace CMYK -quality 90 -strip cmyk.jpg
"$convert" quadrants.png -type TrueColor -strip bmp3:quadrants.bmp

# Content decides, not the name: a bitmap named .dib, a JPEG named .bmp, a bitmap without its
# 14-byte file header (a packed DIB).
cp quadrants.bmp bitmap-named.dib
cp baseline.jpg jpeg-named.bmp
tail -c +15 quadrants.bmp > packed.dib

# Transparency: 4 x 1 of opaque red, clear red, half-covered blue, clear black.
"$convert" -size 1x1 xc:'rgba(255,0,0,1)' xc:'rgba(255,0,0,0)' xc:'rgba(0,0,255,0.50196)' \
  xc:'rgba(0,0,0,0)' +append -depth 8 -strip png32:alpha.png
# GIF: a red 4 x 4 square with a transparent middle 2 x 2.
"$convert" -size 4x4 xc:red -fill none -draw 'color 1,1 point color 2,1 point color 1,2 point color 2,2 point' \
  -region 2x2+1+1 -alpha transparent +region -strip transparent.gif

# Icon with three sizes, each its own colour: the reader must pick the 48 x 48 (lime) one.
"$convert" -size 16x16 xc:red -size 32x32 xc:blue -size 48x48 xc:lime -depth 8 icons.ico
# Cursor 32 x 32 with hot spot (5, 7): ImageMagick writes an icon, so the type (byte 2) becomes
# 2 and bytes 10 and 12 of the first directory entry take the hot spot.
"$convert" -size 32x32 xc:blue -depth 8 ico:pointer.cur
printf '\x02' | dd of=pointer.cur bs=1 seek=2 conv=notrunc status=none
printf '\x05\x00\x07\x00' | dd of=pointer.cur bs=1 seek=10 conv=notrunc status=none

ls -l "$out"
