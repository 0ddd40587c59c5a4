#pragma once
// The progress gauge control TKroGauge: a self-painted control of ours that
// holds its published properties (TGaugeProperties) and paints its picture
// from a TGaugeLook with the painters (painters.h). A repaint asked for by
// a setter is on the screen before the setter returns
// (TCustomControl::Refresh); each paint reaches the screen as one copy.
// While Frame3D is set, the container draws a sunken one-pixel frame just
// outside the gauge.
#include <string>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/color.h"
#include "platform/controls/custom_control.h"
#include "tunepack/gauge/blt_bitmap.h"
#include "tunepack/gauge/gauge_font.h"
#include "tunepack/gauge/gauge_look.h"
#include "tunepack/gauge/gauge_properties.h"
#include "tunepack/gauge/gauge_types.h"

namespace kro {

class TKroGauge : public platform::TCustomControl {
 public:
  // 150 x 20, framed, with the properties' initial values.
  TKroGauge();
  ~TKroGauge() override;

  // Published properties. Setters store, check and repaint as each says.
  platform::TColor BackColor() const { return props_.back_color; }
  void SetBackColor(platform::TColor color);
  platform::TColor BorderColor() const { return props_.border_color; }
  void SetBorderColor(platform::TColor color);
  TBorderStyle BorderStyle() const { return props_.border_style; }
  void SetBorderStyle(TBorderStyle style);
  platform::TColor ForeColor() const { return props_.fore_color; }
  void SetForeColor(platform::TColor color);
  // The gauge's own font and text colours, which its text is drawn with
  // (the control's inherited font plays no part). Changing an attribute of
  // Font() repaints through its notification.
  TGFont& Font() { return props_.font; }
  const TGFont& Font() const { return props_.font; }
  void SetFont(const TGFont& font);
  // Asks the container for a sunken one-pixel frame just outside the gauge.
  bool Frame3D() const { return props_.frame_3d; }
  void SetFrame3D(bool on);
  TAlignment HorTextAlignment() const { return props_.hor_text_alignment; }
  void SetHorTextAlignment(TAlignment alignment);
  TKroGaugeKind Kind() const { return props_.kind; }
  // A value outside the four kinds raises EInvalidOperation; nothing changes.
  void SetKind(TKroGaugeKind kind);
  // The range: MinValue above MaxValue is refused with EInvalidOperation
  // unless the gauge is being loaded.
  int MinValue() const { return props_.min_value; }
  void SetMinValue(int value);
  int MaxValue() const { return props_.max_value; }
  void SetMaxValue(int value);
  // Kept within the range; repaints only when the whole percentage changes.
  int Progress() const { return props_.progress; }
  void SetProgress(int value);
  bool ShowText() const { return props_.show_text; }
  void SetShowText(bool show);
  // The format template of the shown text (1251), given the percentage.
  const std::string& Text() const { return props_.text; }
  void SetText(const std::string& text);
  // The textures; an empty image (or nullptr) means none.
  const platform::TBitmap& TextureOnBack() const { return props_.texture_on_back; }
  void SetTextureOnBack(const platform::TBitmap* image);
  void SetTextureOnBack(const platform::TBitmap& image) { SetTextureOnBack(&image); }
  const platform::TBitmap& TextureOnFore() const { return props_.texture_on_fore; }
  void SetTextureOnFore(const platform::TBitmap* image);
  void SetTextureOnFore(const platform::TBitmap& image) { SetTextureOnFore(&image); }
  bool TransparentFore() const { return props_.transparent_fore; }
  void SetTransparentFore(bool on);
  bool TransparentBack() const { return props_.transparent_back; }
  void SetTransparentBack(bool on);
  bool ForeAsBlocks() const { return props_.fore_as_blocks; }
  void SetForeAsBlocks(bool on) { props_.fore_as_blocks = on; }
  int ForeBlockSize() const { return props_.fore_block_size; }
  void SetForeBlockSize(int size) { props_.fore_block_size = size; }
  bool TextInCenterFore() const { return props_.text_in_center_fore; }
  void SetTextInCenterFore(bool on);
  int Pie3DHeight() const { return props_.pie_3d_height; }
  void SetPie3DHeight(int height) { props_.pie_3d_height = height; }
  platform::TColor Pie3DColor() const { return props_.pie_3d_color; }
  void SetPie3DColor(platform::TColor color) { props_.pie_3d_color = color; }
  int Edge() const { return props_.edge; }
  void SetEdge(int edge) { props_.edge = edge; }
  bool RunningStrip() const { return props_.running_strip; }
  void SetRunningStrip(bool on) { props_.running_strip = on; }
  int RuningStep() const { return props_.runing_step; }
  void SetRuningStep(int step) { props_.runing_step = step; }
  TKroVerAlignment VerTextAlignment() const { return props_.ver_text_alignment; }
  void SetVerTextAlignment(TKroVerAlignment alignment);

  // Every published property at once.
  const TGaugeProperties& Properties() const { return props_; }
  // Takes every property of a form description at once, as loading it
  // does: no range check, the tiles built from the textures, one repaint.
  void LoadProperties(const TGaugeProperties& properties);

  // RatioToPercent(Progress - MinValue, MaxValue - MinValue).
  int FilledPercent() const;

  // While loading (as from a form description) the range checks are
  // skipped and nothing is repainted; EndLoading repaints once.
  bool Loading() const { return loading_; }
  void BeginLoading() { loading_ = true; }
  void EndLoading();

  // Not published: the shift of the running strip (0 from creation; a
  // strip paint may set it back to 0) and the filled length of the last
  // bar paint, which the text is placed against.
  int StripOffset() const { return strip_offset_; }
  int FillLength() const { return fill_length_; }

  // The look the painters are given: the properties plus this paint's
  // size, percentage, tiles, strip offset and fill length.
  TGaugeLook Look() const;

  platform::TColor BackgroundColor() const override { return props_.back_color; }

 protected:
  // Composes the whole picture off-screen and puts it on the control
  // picture in one copy. A text template that cannot be formatted raises
  // its error here and leaves the picture as it was.
  void PaintPicture() override;
  const platform::TBitmap& Picture() const override { return picture_; }

 private:
  void Repaint() {
    if (!loading_) Refresh();
  }
  void BuildBackTile();
  void BuildForeTile(const platform::TBitmap& source);
  // Stores what the shape painter measured.
  void Keep(TShapeMeasures&& measures);

  TGaugeProperties props_;
  TBltBitmap back_tile_;
  TBltBitmap fore_tile_;
  int strip_offset_ = 0;
  int fill_length_ = 0;
  bool loading_ = false;
  TBltBitmap picture_;
};

}  // namespace kro
