#include "platform/qtui/qt_font_engine.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/qtui/qt_text.h"

namespace platform {

const TQtFontEngine& TQtFontEngine::Instance() {
  static const TQtFontEngine engine;
  return engine;
}

QFont TQtFontEngine::ToQFont(const TFont& font) {
  QFont q(ToQt(font.Name()));
  q.setStyleStrategy(QFont::NoAntialias);
  q.setBold(font.Style().Contains(fsBold));
  q.setItalic(font.Style().Contains(fsItalic));
  q.setUnderline(font.Style().Contains(fsUnderline));
  q.setStrikeOut(font.Style().Contains(fsStrikeOut));
  const int height = font.Height() == 0 ? kDefaultFontHeight : font.Height();
  if (height < 0) {
    q.setPixelSize(-height);  // the character height without the internal leading
  } else {
    // The height of the whole cell: scale the character height to fit it.
    q.setPixelSize(height);
    const int cell = QFontMetrics(q).height();
    if (cell > height) q.setPixelSize(std::max(1, static_cast<int>(std::lround(double(height) * height / cell))));
  }
  return q;
}

TQtFontEngine::Entry& TQtFontEngine::Lookup(const TFont& font, std::string_view text) const {
  std::string key = font.Name();
  key += '\0';
  key += std::to_string(font.Height()) + ',' + std::to_string(font.Style().Bits());
  key += '\0';
  key.append(text);
  if (auto it = index_.find(key); it != index_.end()) {
    entries_.splice(entries_.begin(), entries_, it->second);
    return it->second->second;
  }
  Entry entry;
  const QFontMetrics metrics(ToQFont(font));
  entry.width = metrics.horizontalAdvance(ToQt(text));
  entry.height = metrics.height();
  entries_.emplace_front(key, std::move(entry));
  index_[key] = entries_.begin();
  if (entries_.size() > kKept) {
    index_.erase(entries_.back().first);
    entries_.pop_back();
  }
  return entries_.front().second;
}

int TQtFontEngine::TextWidth(const TFont& font, std::string_view text) const {
  return Lookup(font, text).width;
}

int TQtFontEngine::TextHeight(const TFont& font, std::string_view text) const {
  return Lookup(font, text).height;
}

TGlyphMask TQtFontEngine::Render(const TFont& font, std::string_view text) const {
  Entry& entry = Lookup(font, text);
  if (entry.rendered) return entry.mask;
  const QFont q = ToQFont(font);
  const QFontMetrics metrics(q);
  const int pad = metrics.height() / 2 + 2;  // room for glyphs reaching beyond their advance
  QImage image(entry.width + 2 * pad, entry.height, QImage::Format_Grayscale8);
  image.fill(0);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(q);
    painter.setPen(Qt::white);
    painter.drawText(pad, metrics.ascent(), ToQt(text));
  }
  int first = image.width(), last = -1;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x)
      if (row[x] >= 128) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  }
  TGlyphMask mask;
  if (last >= first) {
    mask.Left = first - pad;
    mask.Top = 0;
    mask.Width = last - first + 1;
    mask.Height = image.height();
    mask.Bits.resize(static_cast<size_t>(mask.Width) * mask.Height);
    for (int y = 0; y < mask.Height; ++y) {
      const uchar* row = image.constScanLine(y) + first;
      for (int x = 0; x < mask.Width; ++x) mask.Bits[static_cast<size_t>(y) * mask.Width + x] = row[x] >= 128;
    }
  }
  entry.mask = mask;
  entry.rendered = true;
  return mask;
}

}  // namespace platform
