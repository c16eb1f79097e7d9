// The clip-art catalogue: the category box, the deferred load and the strip's cells.
#include <algorithm>
#include <cctype>
#include <memory>

#include "app/frm_paint.h"
#include "library/library_folders.h"
#include "surface/io/masked_picture.h"
#include "surface/numbers.h"

namespace pimbly {

namespace {

struct Category {
  const char* key;     // upper case, as the box's text is compared
  const char* name;    // as the box shows it
  const char* folder;  // under the program folder
};

// The seven sticker categories in the box's order, then the one of scenes.
constexpr Category kCategories[] = {
    {"ANIMALS", "Animals", "stickers/Animals"},
    {"BIRDS", "Birds", "stickers/Birds"},
    {"FLOWERS", "Flowers", "stickers/Flowers"},
    {"PLANTS", "Plants", "stickers/Plants"},
    {"PUPILS", "Pupils", "stickers/Pupils"},
    {"OTHERS", "Others", "stickers/Others"},
    {"SMALLSPRITE", "SmallSprite", "stickers/SmallSprite"},
    {"SCENERY", "Scenery", "scenery"},
};
constexpr int kStickerCategories = 7;

constexpr int32_t kCellGap = 100;      // twips between cells, and below the last
constexpr int32_t kTwipsPerUnit = 50;  // one unit of the strip's scroll bar

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void frmPaint::LoadingStickerNames() {
  Combo1.Clear();
  for (int i = 0; i < kStickerCategories; ++i) Combo1.AddItem(kCategories[i].name);
}

void frmPaint::LoadingBackgroundNames() {
  Combo1.Clear();
  Combo1.AddItem(kCategories[kStickerCategories].name);
}

void frmPaint::Combo1_Click() { Timer1.Enabled = true; }

void frmPaint::Timer1_Timer() {
  // Off first: a load that fails must not come round again every 50 milliseconds.
  Timer1.Enabled = false;
  LoadingClipart(Combo1.Text);
}

void frmPaint::LoadingClipart(const std::string& TempSt) {
  std::string folder;
  const std::string key = Upper(TempSt);
  const auto builtIn = std::find_if(std::begin(kCategories), std::end(kCategories),
                                    [&](const Category& c) { return key == c.key; });
  if (builtIn != std::end(kCategories)) {
    folder = platform_.ProgramFolder() + "/" + builtIn->folder;
  } else {
    const int32_t s = Combo1.ListIndex;
    const int32_t L = static_cast<int32_t>(Combo1.List.size());
    const int32_t K = static_cast<int32_t>(StampAddress.List.size());
    if (intTool == ToolIndex(ToolId::Background) && s > 0) {
      folder = LibraryEntryFolder(BackgroundAddress, s - 1, TempSt);
    } else if (intTool == ToolIndex(ToolId::Stamp) && s >= L - K) {
      folder = LibraryEntryFolder(StampAddress, s - (L - K), TempSt);
    }
    if (folder.empty()) return;
  }

  // Each cell shows a thumbnail read at the cell's size; the whole picture is read only when
  // it is chosen. A file that is no picture this program reads is left out of the strip.
  const int32_t cellW = CLng(Picture11[0]->Width / static_cast<double>(kTwipsPerPixel));
  const int32_t cellH = CLng(Picture11[0]->Height / static_cast<double>(kTwipsPerPixel));
  std::vector<std::pair<std::string, MaskedPicture>> pictures;
  for (const std::string& name : ListedFiles(folder)) {
    const std::string path = folder + "/" + name;
    MaskedPicture thumb;
    if (LoadMaskedPicture(path, thumb, cellW, cellH)) pictures.emplace_back(path, std::move(thumb));
  }

  ResizeStrip(std::max<int32_t>(1, static_cast<int32_t>(pictures.size())));
  for (size_t i = 0; i < Image2.size(); ++i) {
    PictureBox& image = *Image2[i];
    if (i < pictures.size()) {
      image.Image.SetPicture(pictures[i].second.Image);
      image.HasPicture = true;
      image.Tag = pictures[i].first;
    } else {
      image.Image.Resize(0, 0);
      image.HasPicture = false;
      image.Tag.clear();
    }
    image.PictureSource = nullptr;
  }
  RecomputeStripLength();
}

void frmPaint::ResizeStrip(int32_t n) {
  n = std::max<int32_t>(1, n);  // cell 0 always stays
  const PictureBox& first = *Picture11[0];
  while (static_cast<int32_t>(Picture11.size()) < n) {
    const PictureBox& above = *Picture11.back();
    const int32_t i = static_cast<int32_t>(Picture11.size());
    auto cell = std::make_unique<PictureBox>();
    cell->Name = "Picture11";
    cell->Index = i;
    cell->Container = &Picture15;
    cell->BackColor = first.BackColor;
    cell->Left = first.Left;
    cell->Top = above.Top + above.Height + kCellGap;
    cell->SetSize(first.Width, first.Height);
    auto image = std::make_unique<PictureBox>(ControlKind::Image);
    image->Name = "Image2";
    image->Index = i;
    image->Container = cell.get();
    image->SetSize(cell->Width, cell->Height);
    AddControl(*cell);
    AddControl(*image);
    Picture11.push_back(std::move(cell));
    Image2.push_back(std::move(image));
  }
  while (static_cast<int32_t>(Picture11.size()) > n) {
    RemoveControl(*Image2.back());
    RemoveControl(*Picture11.back());
    Image2.pop_back();
    Picture11.pop_back();
  }
}

void frmPaint::RecomputeStripLength() {
  const PictureBox& last = *Picture11.back();
  Picture15.Height = last.Top + last.Height + kCellGap;
  const int32_t max =
      CLng((Picture15.Height - Picture14.Height) / static_cast<double>(kTwipsPerUnit));
  // A strip that fits its window has nothing to scroll.
  VScroll1.Max = std::max(0, max);
  VScroll1.Enabled = max > 0;
  if (VScroll1.Value > VScroll1.Max) {
    VScroll1.Value = VScroll1.Max;
  }
  VScroll1_Change();
}

}  // namespace pimbly
