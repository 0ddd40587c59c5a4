#pragma once
// An off-screen image of 32-bit TColor pixels (0x00BBGGRR) with its canvas.
#include <cstdint>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/color.h"

namespace platform {

class TBitmap {
 public:
  TBitmap() : canvas_(this) {}
  TBitmap(int width, int height) : canvas_(this) { SetSize(width, height); }
  // Copies take the pixels and the transparency, not the canvas state.
  TBitmap(const TBitmap& other) : canvas_(this) { Assign(other); }
  TBitmap& operator=(const TBitmap& other) {
    Assign(other);
    return *this;
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // Resizing keeps the pixels of the part both sizes share; new pixels are
  // white. Negative sizes count as 0.
  void SetSize(int width, int height);
  void SetWidth(int width) { SetSize(width, height_); }
  void SetHeight(int height) { SetSize(width_, height); }
  void Assign(const TBitmap& other);

  TCanvas& Canvas() { return canvas_; }
  const TCanvas& Canvas() const { return canvas_; }

  // Drawn with its pixels of the transparent colour left out.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  // The automatic transparent colour: the colour of the bottom-left pixel.
  TColor TransparentColor() const { return Empty() ? clWhite : Pixel(0, height_ - 1); }

  TColor Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
  void SetPixel(int x, int y, TColor c) { pixels_[Index(x, y)] = c; }
  TColor* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const TColor* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const std::vector<TColor>& Pixels() const { return pixels_; }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<TColor> pixels_;
  bool transparent_ = false;
  TCanvas canvas_;
};

}  // namespace platform
