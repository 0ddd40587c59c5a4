#pragma once
// TKroGaugeCore: the state, property rules and painters of the progress
// gauge TKroGauge, in plain C++. It paints into an off-screen "control
// picture" of its client size; the window class (cm_KroGauges.h) shows that
// picture and overrides Refresh so that a repaint reaches the screen before
// a setter returns.
#include <cstdint>
#include <string>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/color.h"
#include "platform/canvas/font.h"
#include "platform/canvas/rect.h"
#include "tunepack/gauge/blt_bitmap.h"
#include "tunepack/gauge/gauge_font.h"
#include "tunepack/gauge/gauge_look.h"
#include "tunepack/gauge/gauge_types.h"

namespace kro {

class TKroGaugeCore {
 public:
  TKroGaugeCore();
  virtual ~TKroGaugeCore();
  TKroGaugeCore(const TKroGaugeCore&) = delete;
  TKroGaugeCore& operator=(const TKroGaugeCore&) = delete;

  // Published properties. Setters store, check and repaint as each says.
  platform::TColor BackColor() const { return back_color_; }
  void SetBackColor(platform::TColor color);
  platform::TColor BorderColor() const { return border_color_; }
  void SetBorderColor(platform::TColor color);
  TBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle style);
  platform::TColor ForeColor() const { return fore_color_; }
  void SetForeColor(platform::TColor color);
  // Changing an attribute of Font() repaints through its notification.
  TGFont& Font() { return font_; }
  const TGFont& Font() const { return font_; }
  void SetFont(const TGFont& font);
  // Asks the container for a sunken one-pixel frame just outside the gauge.
  bool Frame3D() const { return frame_3d_; }
  void SetFrame3D(bool on);
  TAlignment HorTextAlignment() const { return hor_text_alignment_; }
  void SetHorTextAlignment(TAlignment alignment);
  TKroGaugeKind Kind() const { return kind_; }
  // A value outside the four kinds raises EInvalidOperation; nothing changes.
  void SetKind(TKroGaugeKind kind);
  // The range: MinValue above MaxValue is refused with EInvalidOperation
  // unless the gauge is being loaded.
  int MinValue() const { return min_value_; }
  void SetMinValue(int value);
  int MaxValue() const { return max_value_; }
  void SetMaxValue(int value);
  // Kept within the range; repaints only when the whole percentage changes.
  int Progress() const { return progress_; }
  void SetProgress(int value);
  bool ShowText() const { return show_text_; }
  void SetShowText(bool show);
  // The format template of the shown text (1251), given the percentage.
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  // The textures; an empty image (or nullptr) means none.
  const platform::TBitmap& TextureOnBack() const { return texture_on_back_; }
  void SetTextureOnBack(const platform::TBitmap* image);
  void SetTextureOnBack(const platform::TBitmap& image) { SetTextureOnBack(&image); }
  const platform::TBitmap& TextureOnFore() const { return texture_on_fore_; }
  void SetTextureOnFore(const platform::TBitmap* image);
  void SetTextureOnFore(const platform::TBitmap& image) { SetTextureOnFore(&image); }
  bool TransparentFore() const { return transparent_fore_; }
  void SetTransparentFore(bool on);
  bool TransparentBack() const { return transparent_back_; }
  void SetTransparentBack(bool on);
  bool ForeAsBlocks() const { return fore_as_blocks_; }
  void SetForeAsBlocks(bool on) { fore_as_blocks_ = on; }
  int ForeBlockSize() const { return fore_block_size_; }
  void SetForeBlockSize(int size) { fore_block_size_ = size; }
  bool TextInCenterFore() const { return text_in_center_fore_; }
  void SetTextInCenterFore(bool on);
  int Pie3DHeight() const { return pie_3d_height_; }
  void SetPie3DHeight(int height) { pie_3d_height_ = height; }
  platform::TColor Pie3DColor() const { return pie_3d_color_; }
  void SetPie3DColor(platform::TColor color) { pie_3d_color_ = color; }
  int Edge() const { return edge_; }
  void SetEdge(int edge) { edge_ = edge; }
  bool RunningStrip() const { return running_strip_; }
  void SetRunningStrip(bool on) { running_strip_ = on; }
  int RuningStep() const { return runing_step_; }
  void SetRuningStep(int step) { runing_step_ = step; }
  TKroVerAlignment VerTextAlignment() const { return ver_text_alignment_; }
  void SetVerTextAlignment(TKroVerAlignment alignment);

  // Not published: the shift of the running strip (stored only).
  int StripOffset() const { return strip_offset_; }
  void SetStripOffset(int offset) { strip_offset_ = offset; }

  // RatioToPercent(Progress - MinValue, MaxValue - MinValue).
  int FilledPercent() const;

  // While loading (as from a form description) the range checks are
  // skipped and nothing is repainted; EndLoading repaints once.
  bool Loading() const { return loading_; }
  void BeginLoading() { loading_ = true; }
  void EndLoading();

  // Composes the whole picture off-screen and puts it on the control
  // picture in one copy. A text template that cannot be formatted raises
  // its error here and leaves the control picture as it was.
  virtual void Paint();
  // The picture as last painted, ClientWidth x ClientHeight once painted.
  const platform::TBitmap& ControlPicture() const { return control_; }

  // The look the painters are given, from the current properties.
  TGaugeLook Look() const;

  // The size of the client area; the window class gives its own.
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }
  void SetClientSize(int width, int height);

  // The engine that draws the text (nullptr: the platform's default).
  void SetFontEngine(const platform::TFontEngine* engine) { engine_ = engine; }

 protected:
  // "Refresh": invalidate without erasing and paint at once. Here: Paint.
  virtual void Refresh() { Paint(); }
  // The framed flag changed; the window class redraws the container's frame.
  virtual void Frame3DChanged() {}
  void FontChanged() { Repaint(); }

  // The filled length of the last bar paint, before and after block
  // rounding; the text painter places the text against FillLength.
  int FillLength() const { return fill_length_; }
  int BlockLength() const { return block_length_; }

 private:
  void Repaint() {
    if (!loading_) Refresh();
  }
  void BuildBackTile();
  void BuildForeTile(const platform::TBitmap& source);
  // Stores what the shape painter measured and changed.
  void Keep(TShapeMeasures&& measures);

  int min_value_ = 0;
  int max_value_ = 100;
  int progress_ = 0;
  TKroGaugeKind kind_ = kgkHorizontalBar;
  bool show_text_ = true;
  TBorderStyle border_style_ = bsSingle;
  platform::TColor fore_color_ = platform::clNavy;
  platform::TColor back_color_ = platform::clWhite;
  platform::TColor border_color_ = platform::clBlack;
  bool frame_3d_ = true;
  std::string text_ = "%d%%";
  TAlignment hor_text_alignment_ = taCenter;
  TKroVerAlignment ver_text_alignment_ = taCentered;
  TGFont font_;
  int edge_ = 0;
  TBltBitmap texture_on_back_;
  TBltBitmap texture_on_fore_;
  TBltBitmap back_tile_;
  TBltBitmap fore_tile_;
  bool transparent_back_ = false;
  bool transparent_fore_ = false;
  bool fore_as_blocks_ = false;
  int fore_block_size_ = 0;
  bool text_in_center_fore_ = false;
  int pie_3d_height_ = 20;
  platform::TColor pie_3d_color_ = platform::clBlack;
  bool running_strip_ = false;
  int runing_step_ = 1;
  int strip_offset_ = 0;
  int fill_length_ = 0;
  int block_length_ = 0;

  bool loading_ = false;
  int width_ = 150;
  int height_ = 20;
  TBltBitmap control_;
  const platform::TFontEngine* engine_ = nullptr;
};

}  // namespace kro
