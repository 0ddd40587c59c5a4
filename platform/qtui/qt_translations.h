#pragma once
// Qt's own Russian texts for what Qt draws itself: the buttons of the
// message boxes, the open, save and folder dialogs, the edit fields' context
// menu. The tools' own texts are Russian, so these are Russian too, whatever
// the system's language.
#include <QString>

class QCoreApplication;

namespace platform {

// Installs Qt's Russian translation (qtbase_ru.qm, from Qt's translations
// folder; Debian's qt6-translations-l10n) in the application, which keeps it
// while it lives, and makes Russian the default locale of what Qt formats. False, and a line on the standard error stream, when it
// cannot be loaded: the program then goes on with Qt's English texts.
bool LoadQtRussianTranslation(QCoreApplication& application);

// The folder Qt's translations are taken from.
QString QtTranslationsFolder();

}  // namespace platform
