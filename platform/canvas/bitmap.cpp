#include "platform/canvas/bitmap.h"

#include <algorithm>

namespace platform {

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  std::vector<TColor> pixels(static_cast<size_t>(width) * height, clWhite);
  const int w = std::min(width, width_);
  const int h = std::min(height, height_);
  if (w > 0)
    for (int y = 0; y < h; ++y)
      std::copy_n(pixels_.data() + static_cast<size_t>(y) * width_, w, pixels.data() + static_cast<size_t>(y) * width);
  pixels_ = std::move(pixels);
  width_ = width;
  height_ = height;
}

void TBitmap::Assign(const TBitmap& other) {
  if (&other == this) return;
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = other.pixels_;
  transparent_ = other.transparent_;
}

}  // namespace platform
