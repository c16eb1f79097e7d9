#pragma once
// Memory for picture-sized buffers. On this kind of machine the first touch of each 4 KiB page
// is what a 64-megapixel picture spends most of its time on (seconds, under a hypervisor); large
// buffers therefore ask the kernel for 2 MiB pages, and small ones come from the heap as usual.
#include <cstddef>

namespace pimbly {

void* AllocatePixelMemory(std::size_t bytes);
void FreePixelMemory(void* p, std::size_t bytes);
// Takes the pages of a buffer about to be written in one request instead of one fault each.
void PopulateForWriting(void* p, std::size_t bytes);

template <typename T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <typename U>
  PixelAllocator(const PixelAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocatePixelMemory(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { FreePixelMemory(p, n * sizeof(T)); }
  bool operator==(const PixelAllocator&) const { return true; }
};

}  // namespace pimbly
