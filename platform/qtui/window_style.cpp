#include "platform/qtui/window_style.h"

#include <QPalette>

#include "platform/qtui/qt_color.h"
#include "platform/qtui/qt_text.h"

namespace platform {

QFont WindowFont(const TFont& font) {
  QFont q;
  if (font.Name() == kDefaultFontName)
    q.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                   QStringLiteral("DejaVu Sans")});
  else
    q.setFamily(ToQt(font.Name()));
  const int height = font.Height() == 0 ? kDefaultFontHeight : font.Height();
  q.setPixelSize(height < 0 ? -height : height);
  q.setBold(font.Style().Contains(fsBold));
  q.setItalic(font.Style().Contains(fsItalic));
  q.setUnderline(font.Style().Contains(fsUnderline));
  q.setStrikeOut(font.Style().Contains(fsStrikeOut));
  return q;
}

void SetBackground(QWidget& widget, TColor color) {
  QPalette colours = widget.palette();
  colours.setColor(QPalette::Window,
                   color == clBtnFace ? colours.color(QPalette::Button) : ToQColor(color));
  widget.setPalette(colours);
  widget.setAutoFillBackground(true);
}

}  // namespace platform
