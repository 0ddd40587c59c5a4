#pragma once
// Writes the three game fragments of a quest into the "work" folder of the
// program folder: "m_<id>_task.xml", "m_<id>_text.xml", "m_<id>_descr.xml".
#include <string>

#include "taskgen/logic/quest_record.h"
#include "taskgen/logic/vocabulary.h"

namespace taskgen {

// The path of one fragment: program_folder + "work/m_" + id + suffix.
std::string GameFilePath(const std::string& program_folder, const std::string& id,
                         const char* suffix);

// Writes the files in order, each one whole (a temporary file beside it,
// then renamed over it; a link is followed and the file it names replaced).
// A file that cannot be created or written (no work folder, a read-only
// file, a full disk, an id holding a folder separator) is reported in the
// message box as "Ошибка открытия/создания файла" directly followed by its
// path, keeps its old content, and ends the operation; files written before
// stay.
// Success shows nothing.
void GenerateGameFiles(const QuestRecord& quest, const Vocabulary& vocabulary,
                       const std::string& program_folder);

}  // namespace taskgen
