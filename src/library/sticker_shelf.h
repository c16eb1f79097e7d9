#pragma once
// The stickers (or scenes) of the category the strip shows: each picture the background reading
// found, in the files' order, and the one chosen. Thumbnails are kept only for the places shown
// and a margin around them, so a category of any size costs little more than a path a sticker;
// a place scrolled back into view has its thumbnail read again.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "surface/io/masked_picture.h"

namespace pimbly {

class StickerShelf {
 public:
  // Places before and after those shown whose thumbnails are kept, so a short scroll finds
  // them at hand.
  static constexpr size_t kMargin = 16;

  // A new category: no stickers, none chosen; the places shown stay.
  void Clear();
  // A sticker the background reading found: it takes the next place, and its thumbnail is kept
  // when that place is shown or near. Returns the place.
  size_t Add(std::string path, MaskedPicture&& thumbnail);
  size_t Count() const { return paths_.size(); }
  const std::string& Path(size_t place) const { return paths_.at(place); }
  // As a screen reader reads it: the file's name without its folder and type ("cat").
  std::string Name(size_t place) const;
  // The kept thumbnail of a place, or null.
  const MaskedPicture* Thumbnail(size_t place) const;
  // A thumbnail read again: kept when its place is still shown or near.
  void Refill(size_t place, MaskedPicture&& thumbnail);
  // The places shown from now on: thumbnails far from them are let go. Returns the places
  // shown or near that have none, to be read again.
  std::vector<size_t> Show(size_t first, size_t count);
  size_t FirstShown() const { return first_; }

  void Choose(size_t place) { chosen_ = place; }
  std::optional<size_t> Chosen() const { return chosen_; }

 private:
  bool Near(size_t place) const;

  std::vector<std::string> paths_;
  std::map<size_t, MaskedPicture> thumbnails_;  // at most the places shown and two margins
  size_t first_ = 0, shown_ = 1;
  std::optional<size_t> chosen_;
};

}  // namespace pimbly
