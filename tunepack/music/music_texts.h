#pragma once
// The music installer's own texts, as 1251 bytes.
#include <string>

#include "platform/text/cp1251.h"

namespace tunepack::texts {

inline std::string Cp(const char* utf8) { return platform::Utf8ToCp1251(utf8); }

inline std::string AtRest() { return Cp("Добавьте свою музыку"); }
inline std::string Converting() { return Cp("Идет конвертирование..."); }
inline std::string ConversionDone() { return Cp("Конвертирование завершено!"); }
inline std::string Copying() { return Cp("Копирование файлов..."); }
inline std::string CleaningUp() { return Cp("Удаляем лишнее... :)"); }
inline std::string NoFaction() { return Cp("Не выбрана ни одна из группировок"); }
inline std::string NoGameFolder() { return Cp("Не указан каталог с игрой"); }
inline std::string CannotConvert() { return Cp("Не удалось конвертировать файл "); }
inline std::string CannotStart() { return Cp("Не удалось запустить "); }
// A game file that cannot be kept before it is replaced or deleted:
// CannotKeep + the file + CannotKeepBecause + the copy's error +
// NothingChanged.
inline std::string CannotKeep() { return Cp("Не удалось сохранить копию файла игры \""); }
inline std::string CannotKeepBecause() { return Cp("\" в папке backup программы: "); }
inline std::string NothingChanged() {
  return Cp(". Музыка не установлена, файлы игры не изменены");
}
inline std::string GameFolderPrompt() { return Cp("Укажите каталог с игрой:"); }
inline std::string GameFolderWithLineBreak() {
  return Cp("Путь к каталогу с игрой не может содержать перевод строки. Укажите другой каталог.");
}
inline std::string StopAndClose() { return Cp("Идёт создание музыки. Прервать и закрыть программу?"); }
inline std::string TooManyTracks() {
  return Cp("Внимание: будут конвертированы только первые 11 файлов!");
}

}  // namespace tunepack::texts
