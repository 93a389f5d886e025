/*
 * Holds one anonymous mapping and at most one thread working on it; unmapping, dropping or
 * refaulting the pages joins that thread first.
 */
#include "platform/sdl/pixel_pages.h"

#include <sys/mman.h>

namespace ts::sdl {

PixelPages::PixelPages(std::size_t bytes) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return;
  pixels_ = p;
  bytes_ = bytes;
  fault_in();
}

PixelPages::~PixelPages() {
  if (faulting_.joinable()) faulting_.join();
  if (pixels_) munmap(pixels_, bytes_);
}

void PixelPages::give_back() {
  if (faulting_.joinable()) faulting_.join();
  if (pixels_) madvise(pixels_, bytes_, MADV_DONTNEED);
}

void PixelPages::fault_in() {
#ifdef MADV_POPULATE_WRITE
  if (!pixels_) return;
  if (faulting_.joinable()) faulting_.join();
  // Copies the address and size, so the thread never reads the object's members.
  faulting_ = std::thread([p = pixels_, n = bytes_] { madvise(p, n, MADV_POPULATE_WRITE); });
#endif
}

}  // namespace ts::sdl
