#pragma once
// Drops files on a widget as a file manager does: a drag of local file
// URLs enters it, then is dropped on its middle. The paths become URLs as
// Qt names local files (QFile::decodeName), on their own, so that the
// face's conversion of what it receives is tested, not reused.
#include <QApplication>
#include <QByteArray>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <string>
#include <vector>

namespace platform::testing {

// True when the widget (or its window for it) took the drag.
inline bool DropFiles(QWidget* widget, const std::vector<std::string>& paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const std::string& path : paths)
    urls.push_back(QUrl::fromLocalFile(QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())))));
  data.setUrls(urls);
  const QPoint middle = widget->rect().center();
  QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &drop);
  return drop.isAccepted();
}

}  // namespace platform::testing
