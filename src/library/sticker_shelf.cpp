/*
 * Show moves the window of places whose thumbnails are kept and returns the gaps; the caller reads
 * those and hands them to Refill, which drops any outside the window.
 */
#include "library/sticker_shelf.h"

#include <utility>

namespace pimbly {

void StickerShelf::Clear() {
  paths_.clear();
  thumbnails_.clear();
  chosen_.reset();
}

size_t StickerShelf::Add(std::string path, MaskedPicture&& thumbnail) {
  const size_t place = paths_.size();
  // The path goes in first: Refill turns away a place not yet in the list.
  paths_.push_back(std::move(path));
  Refill(place, std::move(thumbnail));
  return place;
}

std::string StickerShelf::Name(size_t place) const {
  const std::string& path = Path(place);
  const size_t slash = path.find_last_of('/') + 1, dot = path.find_last_of('.');
  return path.substr(slash, dot > slash && dot != std::string::npos ? dot - slash : path.npos);
}

const MaskedPicture* StickerShelf::Thumbnail(size_t place) const {
  const auto kept = thumbnails_.find(place);
  return kept == thumbnails_.end() ? nullptr : &kept->second;
}

void StickerShelf::Refill(size_t place, MaskedPicture&& thumbnail) {
  if (place < paths_.size() && Near(place)) thumbnails_[place] = std::move(thumbnail);
}

bool StickerShelf::Near(size_t place) const {
  // The margin is added on the left because first_ - kMargin could wrap below zero; first_ 40 and
  // shown_ 5 keep 24 to 60.
  return place + kMargin >= first_ && place < first_ + shown_ + kMargin;
}

std::vector<size_t> StickerShelf::Show(size_t first, size_t count) {
  first_ = first;
  shown_ = count;
  std::erase_if(thumbnails_, [this](const auto& kept) { return !Near(kept.first); });
  std::vector<size_t> missing;
  const size_t from = first_ > kMargin ? first_ - kMargin : 0;
  // Near places are consecutive, so the first far one ends the search.
  for (size_t place = from; place < paths_.size() && Near(place); ++place)
    if (!thumbnails_.contains(place)) missing.push_back(place);
  return missing;
}

}  // namespace pimbly
