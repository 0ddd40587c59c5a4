#include "platform/qtui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace platform {
namespace {

// What Qt's Russian translation leaves in English: the OK button, which a
// Russian Windows spells "ОК" in Cyrillic letters.
class RussianGaps : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(source, "OK") == 0) return QString::fromUtf8("ОК");
    return QString();
  }
};

}  // namespace

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool LoadQtRussianTranslation(QCoreApplication& application) {
  // What Qt's dialogs format themselves (file sizes, dates, the names of
  // file types) in Russian too.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  // Owned by the application, so that it lives as long as the texts it gives.
  auto* translator = new QTranslator(&application);
  if (translator->load("qtbase_ru", QtTranslationsFolder()) && QCoreApplication::installTranslator(translator)) {
    // Installed last, so asked first; it answers only for its gaps.
    QCoreApplication::installTranslator(new RussianGaps(&application));
    return true;
  }
  delete translator;
  std::fprintf(stderr,
               "Qt's Russian translation (qtbase_ru.qm) is missing in %s: the standard dialogs speak English "
               "(Debian's package qt6-translations-l10n holds it).\n",
               QtTranslationsFolder().toLocal8Bit().constData());
  return false;
}

}  // namespace platform
