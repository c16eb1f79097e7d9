#pragma once
// Where the history keeps the tiles of older steps once it holds more than its memory budget:
// one file in the user's cache folder, taken out of the folder as soon as it is open, so that
// nothing is left behind however the program ends. A tile is written once; its space is given
// back when the last step holding it goes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace pimbly {

class SpillFile {
 public:
  // `folder` names the folder when the first tile is written ("" when there is none).
  explicit SpillFile(std::function<std::string()> folder);
  ~SpillFile();
  SpillFile(const SpillFile&) = delete;
  SpillFile& operator=(const SpillFile&) = delete;

  // Where the bytes went; -1 when they could not be written (the tile then stays in memory).
  int64_t Write(const void* data, size_t bytes);
  // False when the bytes could not be read back.
  bool Read(int64_t offset, void* data, size_t bytes) const;
  void Release(int64_t offset, size_t bytes);

 private:
  bool Open();
  std::function<std::string()> folder_;
  int fd_ = -1;
  bool failed_ = false;
  int64_t end_ = 0;
};

}  // namespace pimbly
