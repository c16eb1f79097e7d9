#include "surface/pixel_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <unordered_map>

#include "surface/sanitized_build.h"

namespace pimbly {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Below this a buffer is not worth a mapping of its own (and rounding it up to whole huge
// pages would waste more than it holds).
constexpr std::size_t kMappedFrom = std::size_t{8} << 20;

// From here a heap block is its own fresh mapping, whose pages are faulted in one at a time as
// the buffer is first filled.
constexpr std::size_t kPopulatedFrom = std::size_t{256} << 10;

std::size_t Mapped(std::size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

// Shared buffers: the mapping's length and its memory file (-1 once the file is closed).
struct SharedBlock {
  std::size_t length;
  int fd;
};
std::mutex sharedMutex;
std::unordered_map<void*, SharedBlock>& SharedBlocks() {
  static auto* blocks = new std::unordered_map<void*, SharedBlock>;
  return *blocks;
}
// Checked without the lock on every free: the program holds none most of the time.
std::atomic<int> sharedCount{0};
std::atomic<bool> sharedForAll{false};
thread_local void* offered = nullptr;
thread_local std::size_t offeredBytes = 0;

std::size_t PageRounded(std::size_t bytes) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) / page * page;
}

void Register(void* p, std::size_t length, int fd) {
  const std::lock_guard<std::mutex> hold(sharedMutex);
  SharedBlocks()[p] = {length, fd};
  ++sharedCount;
}

// False when `p` is not a shared block.
bool Unregister(void* p) {
  if (sharedCount.load(std::memory_order_relaxed) == 0) return false;
  SharedBlock block{};
  {
    const std::lock_guard<std::mutex> hold(sharedMutex);
    auto it = SharedBlocks().find(p);
    if (it == SharedBlocks().end()) return false;
    block = it->second;
    SharedBlocks().erase(it);
    --sharedCount;
  }
  munmap(p, block.length);
  if (block.fd >= 0) close(block.fd);
  return true;
}

void* AllocateShared(std::size_t bytes) {
  const std::size_t length = PageRounded(bytes == 0 ? 1 : bytes);
  const int fd = memfd_create("pimbly-pixels", MFD_CLOEXEC);
  if (fd < 0) throw std::bad_alloc();
  if (ftruncate(fd, static_cast<off_t>(length)) != 0) {
    close(fd);
    throw std::bad_alloc();
  }
  void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (p == MAP_FAILED) {
    close(fd);
    throw std::bad_alloc();
  }
  Register(p, length, fd);
  // Filled as soon as made, like any pixel buffer: the pages are taken in one request.
  if (length >= kPopulatedFrom) PopulateForWriting(p, length);
  return p;
}

}  // namespace

void UseSharedPixelMemory(bool on) { sharedForAll = on; }

int SharedPixelMemoryFd(const void* p) {
  const std::lock_guard<std::mutex> hold(sharedMutex);
  auto it = SharedBlocks().find(const_cast<void*>(p));
  return it == SharedBlocks().end() ? -1 : it->second.fd;
}

void* MapSharedPixelMemory(int fd, std::size_t bytes) {
  const std::size_t length = PageRounded(bytes == 0 ? 1 : bytes);
  const off_t size = lseek(fd, 0, SEEK_END);
  // Pages past the end of the file would fault when read.
  if (size < 0 || static_cast<std::size_t>(size) < length) return nullptr;
  void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (p == MAP_FAILED) return nullptr;
  Register(p, length, -1);
  offered = p;
  offeredBytes = bytes;
  return p;
}

void OfferPixelMemory(void* p, std::size_t bytes) {
  offered = p;
  offeredBytes = bytes;
}

void ReleaseOfferedPixelMemory(void* p, std::size_t bytes) {
  if (offered == p) offered = nullptr;
  FreePixelMemory(p, bytes);
}

// Asks the kernel for all the block's pages in one call: a fault for each of them costs four
// times as much here (a blank canvas of a million pixels: 6.4 ms against 1.6). Pixel buffers
// are filled as soon as they are made, so this takes no memory that would not be taken.
// Older kernels refuse the request, and the pages then come as they are touched.
void PopulateForWriting(void* p, std::size_t bytes) {
// The sanitizer builds' allocator never gives pages back, so there a buffer that a failed
// decoder only began to fill would stay resident whole; fuzzing holds the readers to a memory
// budget, so those builds fault pages in as they are touched.
#if defined(MADV_POPULATE_WRITE) && !defined(PIMBLY_SANITIZED)
  constexpr std::uintptr_t kPage = 4096;
  const auto from = (reinterpret_cast<std::uintptr_t>(p) + kPage - 1) & ~(kPage - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(kPage - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)p, (void)bytes;
#endif
}

void* AllocatePixelMemory(std::size_t bytes) {
  if (offered && offeredBytes == bytes) {
    void* p = offered;
    offered = nullptr;
    return p;
  }
  if (sharedForAll.load(std::memory_order_relaxed)) return AllocateShared(bytes);
  if (bytes < kMappedFrom) {
    void* p = ::operator new(bytes);
    if (bytes >= kPopulatedFrom) PopulateForWriting(p, bytes);
    return p;
  }
  const std::size_t size = Mapped(bytes);
  // Over-map by one huge page, then give back the unaligned ends: the kernel can only use
  // huge pages for aligned 2 MiB spans.
  void* raw =
      mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (aligned > start) munmap(raw, aligned - start);
  const std::uintptr_t end = start + size + kHugePage;
  if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
  auto* p = reinterpret_cast<void*>(aligned);
  madvise(p, size, MADV_HUGEPAGE);  // only a hint: where refused, ordinary pages serve
  return p;
}

void FreePixelMemory(void* p, std::size_t bytes) {
  if (!p || Unregister(p)) return;
  if (bytes < kMappedFrom) {
    ::operator delete(p);
    return;
  }
  munmap(p, Mapped(bytes));
}

}  // namespace pimbly
