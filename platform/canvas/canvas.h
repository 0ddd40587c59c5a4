#pragma once
// The drawing operations of an off-screen image: brush, pen, raster
// operations, rectangles, copies, transparent images, ellipses and pies with
// the Windows conventions, and text through a font engine. Everything is
// clipped to the image; rectangles have right and bottom exclusive.
#include <string_view>

#include "platform/canvas/color.h"
#include "platform/canvas/font.h"
#include "platform/canvas/font_engine.h"
#include "platform/canvas/rect.h"

namespace platform {

class TBitmap;
class TCanvas;

enum TBrushStyle : std::uint8_t { bsSolid, bsClear };
enum TPenStyle : std::uint8_t { psSolid, psClear };
// Raster operations of copies and images drawn.
enum TCopyMode : std::uint32_t {
  cmBlackness = 0x00000042,  // the destination becomes black, the source is ignored
  cmSrcCopy = 0x00CC0020,    // the source replaces the destination
  cmSrcInvert = 0x00660046,  // exclusive-or of source and destination
};
// Whether text fills the space behind its glyphs with the brush colour.
enum TBkMode : std::uint8_t { bkTransparent = 1, bkOpaque = 2 };

// A solid colour, nothing (clear), or an image repeated as a pattern whose
// origin is the origin of the image drawn on. Changing the brush sets the
// background mode: opaque for a solid brush, transparent for a clear one.
class TBrush {
 public:
  TColor Color() const { return color_; }
  // Also makes a cleared brush solid again.
  void SetColor(TColor color);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style);
  const TBitmap* Bitmap() const { return bitmap_; }
  // The image is not copied and must live while the brush uses it;
  // nullptr or an empty image: the solid colour again.
  void SetBitmap(const TBitmap* bitmap);

 private:
  friend class TCanvas;
  explicit TBrush(TCanvas* owner) : owner_(owner) {}
  TCanvas* owner_;
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
  const TBitmap* bitmap_ = nullptr;
};

// A one-pixel pen.
struct TPen {
  TColor Color = clBlack;
  TPenStyle Style = psSolid;
};

class TCanvas {
 public:
  explicit TCanvas(TBitmap* target) : target_(target), brush_(this) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TBrush& Brush() { return brush_; }
  TPen& Pen() { return pen_; }
  TFont& Font() { return font_; }
  TCopyMode CopyMode() const { return copy_mode_; }
  void SetCopyMode(TCopyMode mode) { copy_mode_ = mode; }
  TBkMode BkMode() const { return bk_mode_; }
  void SetBkMode(TBkMode mode) { bk_mode_ = mode; }
  // nullptr: the default engine (see font_engine.h).
  void SetFontEngine(const TFontEngine* engine) { engine_ = engine; }
  const TFontEngine& FontEngine() const { return engine_ ? *engine_ : DefaultFontEngine(); }
  // The engine as set, nullptr for the default one.
  const TFontEngine* FontEngineSet() const { return engine_; }

  // Fills with the brush (nothing with a clear brush).
  void FillRect(const TRect& rect);
  // A one-pixel frame along the inside of rect in the brush colour.
  void FrameRect(const TRect& rect);
  // Copies source rect of another canvas (or this one) to dest with the copy
  // mode; rectangles of different sizes stretch by the nearest pixel.
  void CopyRect(const TRect& dest, const TCanvas& source, const TRect& source_rect);
  // The whole image at (x, y) with the copy mode; an image marked
  // transparent leaves its pixels of the transparent colour out instead.
  void Draw(int x, int y, const TBitmap& image);
  // The whole image at (x, y) as a transparent image, whatever its own mark.
  void DrawTransparent(int x, int y, const TBitmap& image);
  // The whole image at (x, y), as a transparent image when transparent is
  // set and with the copy mode otherwise, whatever its own mark.
  void Draw(int x, int y, const TBitmap& image, bool transparent) { DrawImage(x, y, image, transparent); }
  // Copies source rect to dest; every pixel of the given colour becomes the
  // brush colour.
  void BrushCopy(const TRect& dest, const TBitmap& source, const TRect& source_rect, TColor color);
  // The ellipse inscribed in the box, outlined with the pen, filled with the brush.
  void Ellipse(int x1, int y1, int x2, int y2);
  // The sector of that ellipse from the radial through (x3, y3)
  // counterclockwise to the radial through (x4, y4); coincident radials
  // give the whole ellipse.
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  int TextWidth(std::string_view text) const { return FontEngine().TextWidth(font_, text); }
  int TextHeight(std::string_view text) const { return FontEngine().TextHeight(font_, text); }
  // Text with its top-left corner at (x, y) in the font colour.
  void TextOut(int x, int y, std::string_view text);
  // The same, clipped to rect (an opaque background fills all of rect).
  void TextRect(const TRect& rect, int x, int y, std::string_view text);

  TBitmap& Target() { return *target_; }

 private:
  friend class TBrush;
  void BrushChanged() { bk_mode_ = brush_.style_ == bsClear && !brush_.bitmap_ ? bkTransparent : bkOpaque; }
  bool PatternBrush() const;
  void FillSpan(TColor* row, int y, int x0, int x1) const;  // with the brush
  struct Sector;
  void FillShape(int x1, int y1, int x2, int y2, const Sector* sector);
  void DrawImage(int x, int y, const TBitmap& image, bool transparent);
  void DrawText(const TRect& clip, int x, int y, std::string_view text, bool fill_clip);

  TBitmap* target_;
  TBrush brush_;
  TPen pen_;
  TFont font_;
  TCopyMode copy_mode_ = cmSrcCopy;
  TBkMode bk_mode_ = bkOpaque;
  const TFontEngine* engine_ = nullptr;
};

}  // namespace platform
