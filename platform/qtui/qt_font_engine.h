#pragma once
// The program's font engine: Qt's font rasteriser with antialiasing off, so
// every glyph pixel is either fully on or off. Measures and masks are kept
// for the strings last asked for, as a gauge draws the same few texts again
// and again. Needs a QGuiApplication.
#include <QFont>
#include <list>
#include <map>
#include <string>

#include "platform/canvas/font_engine.h"

namespace platform {

class TQtFontEngine : public TFontEngine {
 public:
  static const TQtFontEngine& Instance();

  int TextWidth(const TFont& font, std::string_view text) const override;
  int TextHeight(const TFont& font, std::string_view text) const override;
  TGlyphMask Render(const TFont& font, std::string_view text) const override;

  // The Qt font that stands for a platform font.
  static QFont ToQFont(const TFont& font);

 private:
  struct Entry {
    int width = 0;
    int height = 0;
    bool rendered = false;
    TGlyphMask mask;
  };
  Entry& Lookup(const TFont& font, std::string_view text) const;

  static constexpr size_t kKept = 64;
  mutable std::map<std::string, std::list<std::pair<std::string, Entry>>::iterator> index_;
  mutable std::list<std::pair<std::string, Entry>> entries_;  // most recent first
};

}  // namespace platform
