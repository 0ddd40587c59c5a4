#include "platform/qtui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace platform {

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool LoadQtRussianTranslation(QCoreApplication& application) {
  // Owned by the application, so that it lives as long as the texts it gives.
  auto* translator = new QTranslator(&application);
  if (translator->load("qtbase_ru", QtTranslationsFolder()) && QCoreApplication::installTranslator(translator))
    return true;
  delete translator;
  std::fprintf(stderr,
               "Qt's Russian translation (qtbase_ru.qm) is missing in %s: the standard dialogs speak English "
               "(Debian's package qt6-translations-l10n holds it).\n",
               QtTranslationsFolder().toLocal8Bit().constData());
  return false;
}

}  // namespace platform
