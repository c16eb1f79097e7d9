// The clip-art catalogue: the category box, the deferred load and the strip's cells.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/paint_window.h"
#include "library/library_folders.h"
#include "platform/translate.h"
#include "surface/io/masked_picture.h"
#include "surface/io/picture_reader.h"
#include "surface/numbers.h"

namespace pimbly {

namespace {

struct Category {
  const char* key;     // upper case, as the box's text is compared
  const char* name;    // as the box shows it, translated
  const char* folder;  // under the program folder
};

// The seven sticker categories in the box's order, then the one of scenes.
constexpr Category kCategories[] = {
    {"ANIMALS", TR_NOOP("Stickers", "Animals"), "stickers/Animals"},
    {"BIRDS", TR_NOOP("Stickers", "Birds"), "stickers/Birds"},
    {"FLOWERS", TR_NOOP("Stickers", "Flowers"), "stickers/Flowers"},
    {"PLANTS", TR_NOOP("Stickers", "Plants"), "stickers/Plants"},
    {"PUPILS", TR_NOOP("Stickers", "Pupils"), "stickers/Pupils"},
    {"OTHERS", TR_NOOP("Stickers", "Others"), "stickers/Others"},
    {"SMALLSPRITE", TR_NOOP("Stickers", "SmallSprite"), "stickers/SmallSprite"},
    {"SCENERY", TR_NOOP("Stickers", "Scenery"), "scenery"},
};
constexpr int kStickerCategories = 7;

constexpr int32_t kCellTop = 100;      // twips above the first cell
constexpr int32_t kCellGap = 100;      // twips between cells, and below the last
constexpr int32_t kTwipsPerUnit = 50;  // one unit of the strip's scroll bar

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void PaintWindow::LoadingStickerNames() {
  stickerCategories.Clear();
  for (int i = 0; i < kStickerCategories; ++i)
    stickerCategories.AddItem(Tr("Stickers", kCategories[i].name));
}

void PaintWindow::LoadingBackgroundNames() {
  stickerCategories.Clear();
  stickerCategories.AddItem(Tr("Stickers", kCategories[kStickerCategories].name));
}

void PaintWindow::OnCategoryChosen() { categoryTimer.Enabled = true; }

void PaintWindow::OnCategoryTimer() {
  // Off first: a load that fails must not come round again every 50 milliseconds.
  categoryTimer.Enabled = false;
  LoadingClipart(stickerCategories.Text);
}

void PaintWindow::LoadingClipart(const std::string& TempSt) {
  std::string folder;
  const std::string key = Upper(TempSt);
  const auto builtIn = std::find_if(
      std::begin(kCategories), std::end(kCategories),
      [&](const Category& c) { return key == c.key || key == Upper(Tr("Stickers", c.name)); });
  if (builtIn != std::end(kCategories)) {
    folder = platform_.ProgramFolder() + "/" + builtIn->folder;
  } else {
    const int32_t s = stickerCategories.ListIndex;
    const int32_t L = static_cast<int32_t>(stickerCategories.List.size());
    const int32_t K = static_cast<int32_t>(stickerFolders.List.size());
    if (toolIndex == ToolIndex(ToolId::Background) && s > 0) {
      folder = LibraryEntryFolder(sceneFolders, s - 1, TempSt);
    } else if (toolIndex == ToolIndex(ToolId::Stamp) && s >= L - K) {
      folder = LibraryEntryFolder(stickerFolders, s - (L - K), TempSt);
    }
    if (folder.empty()) return;
  }

  // Each cell shows a thumbnail read at the cell's size; the whole picture is read only when
  // it is chosen. Thumbnails are read in the background and fill the strip as they come, in
  // the files' order; a file that is no picture this program reads is left out of the strip.
  const int32_t cellW = CLng(stickerCells[0]->Width / static_cast<double>(kTwipsPerPixel));
  const int32_t cellH = CLng(stickerCells[0]->Height / static_cast<double>(kTwipsPerPixel));
  std::vector<PictureRequest> requests;
  auto paths = std::make_shared<std::vector<std::string>>();
  for (const std::string& name : ListedFiles(folder)) {
    PictureRequest request;
    request.path = folder + "/" + name;
    request.masked = true;
    request.width = cellW;
    request.height = cellH;
    paths->push_back(request.path);
    requests.push_back(std::move(request));
  }

  // The strip keeps its place while the new thumbnails come; the places left over go once
  // every file was tried.
  stickerShelf.Clear();
  const uint64_t generation = ++stripGeneration_;
  ShowStripPlaces();
  platform_.ReadThumbnails(
      std::move(requests),
      [this, generation, paths](size_t index, MaskedPicture& thumbnail) {
        if (generation == stripGeneration_ && index < paths->size())
          AddStripThumbnail((*paths)[index], thumbnail);
      },
      [this, generation] {
        if (generation != stripGeneration_) return;
        stripPlaces_ = std::max<size_t>(1, stickerShelf.Count());
        RecomputeStripLength();
      });
}

void PaintWindow::ClearStripCell(size_t i) {
  PictureBox& image = *stickerImages[i];
  image.Image.Resize(0, 0);
  image.HasPicture = false;
  image.Tag.clear();
  image.PictureSource = nullptr;
  stickerCells[i]->BorderStyle = 0;
  stickerCells[i]->AccessibleName = image.AccessibleName = Tr("Window", "Empty");
}

void PaintWindow::AddStripThumbnail(const std::string& path, MaskedPicture& thumbnail) {
  const size_t place = stickerShelf.Add(path, std::move(thumbnail));
  if (place >= stripPlaces_) {
    stripPlaces_ = place + 1;
    RecomputeStripLength();  // shows the places in view, this one among them
  } else if (place >= stickerShelf.FirstShown() &&
             place - stickerShelf.FirstShown() < stickerCells.size()) {
    ShowStripPlace(place % stickerCells.size(), place);
  }
  // A stamp with nothing chosen would do nothing at the next press: a new category hands it
  // its first sticker. A scene is never chosen for the child, since it replaces the picture.
  if (place == 0 && CurrentTool() == ToolId::Stamp) ChooseStripPlace(0);
}

int32_t PaintWindow::StripPitch() const { return stickerCells[0]->Height + kCellGap; }

void PaintWindow::ShowStripPlaces() {
  const int32_t pitch = std::max(1, StripPitch());
  const size_t places = std::max<size_t>(1, stripPlaces_);
  // As many cells as can show at once in the window, one more for a cell cut at each edge.
  const auto fits = static_cast<size_t>(stickerWindow.Height / pitch + 2);
  ResizeStrip(static_cast<int32_t>(std::min(places, fits)));
  const int64_t scrolled = std::max<int64_t>(0, -int64_t{stickerContents.Top} - kCellTop);
  const size_t first =
      std::min(static_cast<size_t>(scrolled / pitch), places - stickerCells.size());
  const std::vector<size_t> missing = stickerShelf.Show(first, stickerCells.size());
  // Each place keeps its cell while it is in view (place p in cell p mod n), so a cell the
  // keys are on shows the same sticker however the strip scrolls.
  cellPlaces_.resize(stickerCells.size());
  for (size_t place = first; place < first + stickerCells.size(); ++place)
    ShowStripPlace(place % stickerCells.size(), place);
  if (missing.empty()) return;

  // Thumbnails let go of while their places were far from view are read again.
  const int32_t cellW = CLng(stickerCells[0]->Width / static_cast<double>(kTwipsPerPixel));
  const int32_t cellH = CLng(stickerCells[0]->Height / static_cast<double>(kTwipsPerPixel));
  std::vector<PictureRequest> requests;
  for (const size_t place : missing) {
    PictureRequest request;
    request.path = stickerShelf.Path(place);
    request.masked = true;
    request.width = cellW;
    request.height = cellH;
    requests.push_back(std::move(request));
  }
  const uint64_t generation = stripGeneration_;
  platform_.ReadThumbnails(
      std::move(requests),
      [this, generation, missing](size_t index, MaskedPicture& thumbnail) {
        if (generation != stripGeneration_ || index >= missing.size()) return;
        const size_t place = missing[index];
        stickerShelf.Refill(place, std::move(thumbnail));
        for (size_t cell = 0; cell < cellPlaces_.size(); ++cell)
          if (cellPlaces_[cell] == place) ShowStripPlace(cell, place);
      },
      {}, Platform::ThumbnailLane::Refill);
}

void PaintWindow::ShowStripPlace(size_t cell, size_t place) {
  cellPlaces_.at(cell) = place;
  // The longest strips reach past what 32 bits of twips hold only beyond a million stickers.
  stickerCells[cell]->Top = static_cast<int32_t>(
      std::min<int64_t>(INT32_MAX, kCellTop + static_cast<int64_t>(place) * StripPitch()));
  if (place >= stickerShelf.Count()) {
    ClearStripCell(cell);
    return;
  }
  PictureBox& image = *stickerImages[cell];
  stickerCells[cell]->BorderStyle = stickerShelf.Chosen() == place ? 1 : 0;
  // A cell that already shows this sticker keeps its pixels: the strip is shown again at every
  // scroll and every sticker a category's reading adds.
  const MaskedPicture* const thumbnail = stickerShelf.Thumbnail(place);
  if (image.Tag == stickerShelf.Path(place) && image.HasPicture == (thumbnail != nullptr)) return;
  if (thumbnail) {
    image.Image.SetPicture(thumbnail->Image);
    image.HasPicture = true;
  } else {
    image.Image.Resize(0, 0);
    image.HasPicture = false;
  }
  image.Tag = stickerShelf.Path(place);
  image.PictureSource = nullptr;
  stickerCells[cell]->AccessibleName = image.AccessibleName = stickerShelf.Name(place);
}

void PaintWindow::ResizeStrip(int32_t n) {
  n = std::max<int32_t>(1, n);  // cell 0 always stays
  const PictureBox& first = *stickerCells[0];
  while (static_cast<int32_t>(stickerCells.size()) < n) {
    const PictureBox& above = *stickerCells.back();
    const int32_t i = static_cast<int32_t>(stickerCells.size());
    auto cell = std::make_unique<PictureBox>();
    cell->Name = "stickerCells";
    cell->Index = i;
    cell->Container = &stickerContents;
    cell->BackColor = first.BackColor;
    cell->Left = first.Left;
    cell->Top = above.Top + above.Height + kCellGap;
    cell->SetSize(first.Width, first.Height);
    auto image = std::make_unique<PictureBox>(ControlKind::Image);
    image->Name = "stickerImages";
    image->Index = i;
    image->Container = cell.get();
    image->SetSize(cell->Width, cell->Height);
    AddControl(*cell);
    AddControl(*image);
    stickerCells.push_back(std::move(cell));
    stickerImages.push_back(std::move(image));
  }
  while (static_cast<int32_t>(stickerCells.size()) > n) {
    RemoveControl(*stickerImages.back());
    RemoveControl(*stickerCells.back());
    stickerImages.pop_back();
    stickerCells.pop_back();
  }
}

void PaintWindow::RecomputeStripLength() {
  const int64_t length = kCellTop + static_cast<int64_t>(stripPlaces_) * StripPitch();
  stickerContents.Height = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, length));
  const int32_t max =
      CLng((stickerContents.Height - stickerWindow.Height) / static_cast<double>(kTwipsPerUnit));
  // A strip that fits its window has nothing to scroll.
  stickerScroll.Max = std::max(0, max);
  stickerScroll.Enabled = max > 0;
  if (stickerScroll.Value > stickerScroll.Max) {
    stickerScroll.Value = stickerScroll.Max;
  }
  OnStickerScroll();
}

}  // namespace pimbly
