#include "surface/pixel_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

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

// The sanitizer builds' allocator never gives pages back, so there a buffer that a failed
// decoder only began to fill would stay resident whole; fuzzing holds the readers to a memory
// budget, so those builds fault pages in as they are touched.
#if defined(__SANITIZE_ADDRESS__)
#define PIMBLY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIMBLY_SANITIZED 1
#endif
#endif

}  // namespace

// Asks the kernel for all the block's pages in one call: a fault for each of them costs four
// times as much here (a blank canvas of a million pixels: 6.4 ms against 1.6). Pixel buffers
// are filled as soon as they are made, so this takes no memory that would not be taken.
// Older kernels refuse the request, and the pages then come as they are touched.
void PopulateForWriting(void* p, std::size_t bytes) {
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
  if (!p) return;
  if (bytes < kMappedFrom) {
    ::operator delete(p);
    return;
  }
  munmap(p, Mapped(bytes));
}

}  // namespace pimbly
