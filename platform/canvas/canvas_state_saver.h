#pragma once
// Keeps a canvas's drawing state for a scope: brush, pen, font, copy mode,
// background mode and font engine are taken when the saver is made and put
// back when it goes, so that a painter leaves the canvas as it found it
// whatever it changed in between.
#include "platform/canvas/canvas.h"

namespace platform {

class TCanvasStateSaver {
 public:
  explicit TCanvasStateSaver(TCanvas& canvas)
      : canvas_(canvas),
        brush_color_(canvas.Brush().Color()),
        brush_style_(canvas.Brush().Style()),
        brush_bitmap_(canvas.Brush().Bitmap()),
        pen_(canvas.Pen()),
        font_(canvas.Font()),
        copy_mode_(canvas.CopyMode()),
        bk_mode_(canvas.BkMode()),
        engine_(canvas.FontEngineSet()) {}
  ~TCanvasStateSaver() {
    TBrush& brush = canvas_.Brush();
    brush.SetColor(brush_color_);
    if (brush_style_ == bsClear)
      brush.SetStyle(bsClear);
    else
      brush.SetBitmap(brush_bitmap_);
    canvas_.Pen() = pen_;
    canvas_.Font().Assign(font_);
    canvas_.SetCopyMode(copy_mode_);
    canvas_.SetBkMode(bk_mode_);  // after the brush, which sets the mode too
    canvas_.SetFontEngine(engine_);
  }
  TCanvasStateSaver(const TCanvasStateSaver&) = delete;
  TCanvasStateSaver& operator=(const TCanvasStateSaver&) = delete;

 private:
  TCanvas& canvas_;
  TColor brush_color_;
  TBrushStyle brush_style_;
  const TBitmap* brush_bitmap_;
  TPen pen_;
  TFont font_;
  TCopyMode copy_mode_;
  TBkMode bk_mode_;
  const TFontEngine* engine_;
};

}  // namespace platform
