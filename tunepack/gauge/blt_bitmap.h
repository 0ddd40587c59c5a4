#pragma once
// The off-screen image of the gauge's own images.
#include "platform/canvas/bitmap.h"

namespace kro {

// An off-screen image that can take another one's size.
class TBltBitmap : public platform::TBitmap {
 public:
  using TBitmap::TBitmap;
  void MakeLike(const TBitmap& other) {
    SetWidth(other.Width());
    SetHeight(other.Height());
  }
};

}  // namespace kro
