// Pixels straight from the system, so that they can be given back without
// unmapping. Fresh pages fault in one by one when first drawn, which for a
// whole screen takes milliseconds: another thread faults them in ahead (the
// kernel orders such a fault against a write to the same page, so nothing
// waits for it).
#pragma once

#include <cstddef>
#include <thread>

namespace ts::sdl {

class PixelPages {
 public:
  // Empty (no pixels) when the system has no memory to give.
  explicit PixelPages(std::size_t bytes);
  ~PixelPages();
  PixelPages(const PixelPages&) = delete;
  PixelPages& operator=(const PixelPages&) = delete;

  void* pixels() const { return pixels_; }
  std::size_t bytes() const { return bytes_; }
  // The pages go back to the system; they read as zeros when next touched.
  void give_back();
  // Faults the pages in again ahead of drawing.
  void fault_in();

 private:
  void* pixels_ = nullptr;
  std::size_t bytes_ = 0;
  std::thread faulting_;
};

}  // namespace ts::sdl
