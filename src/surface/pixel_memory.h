#pragma once
// Memory for picture-sized buffers. On this kind of machine the first touch of each 4 KiB page
// is what a 64-megapixel picture spends most of its time on (seconds, under a hypervisor); large
// buffers therefore ask the kernel for 2 MiB pages, and small ones come from the heap as usual.
#include <cstddef>
#include <new>
#include <utility>

namespace pimbly {

void* AllocatePixelMemory(std::size_t bytes);
void FreePixelMemory(void* p, std::size_t bytes);
// Takes the pages of a buffer about to be written in one request instead of one fault each.
void PopulateForWriting(void* p, std::size_t bytes);

// Pictures decoded in the reader process come back in memory that both processes map, so that
// the program takes them over without copying a pixel.
// In the reader: every pixel buffer from here on is a memory file of its own, which can be
// handed to the program (SharedPixelMemoryFd: its descriptor, or -1 for ordinary memory).
void UseSharedPixelMemory(bool on);
int SharedPixelMemoryFd(const void* p);
// In the program: maps the memory file `fd` of at least `bytes` (the descriptor may be closed
// afterwards); nullptr when it is smaller or cannot be mapped. The mapping is offered to the
// next buffer of exactly `bytes` that this thread allocates (Surface::AdoptPixels), and is let
// go as that buffer is, or by ReleaseOfferedPixelMemory when nothing took it.
void* MapSharedPixelMemory(int fd, std::size_t bytes);
// Offers memory from AllocatePixelMemory (or MapSharedPixelMemory) of `bytes` to the next
// buffer of exactly that size this thread allocates: a decoded image's pixels become the
// picture's. ReleaseOfferedPixelMemory withdraws the offer and frees the memory.
void OfferPixelMemory(void* p, std::size_t bytes);
void ReleaseOfferedPixelMemory(void* p, std::size_t bytes);

template <typename T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <typename U>
  PixelAllocator(const PixelAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocatePixelMemory(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { FreePixelMemory(p, n * sizeof(T)); }
  // Pixels are always written before they are read (every fill of a surface passes its
  // colour), so a buffer sized without one is left as it is: that is how a buffer taken over
  // from the reader keeps the picture it holds.
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  bool operator==(const PixelAllocator&) const { return true; }
};

}  // namespace pimbly
