#include "taskgen/logic/game_files.h"

#include <string_view>

#include "platform/app/application.h"
#include "platform/file_io/path_delim.h"
#include "platform/file_io/whole_file.h"
#include "platform/text/cp1251.h"
#include "taskgen/logic/game_fragments.h"

namespace taskgen {
namespace {

// An id holding a folder separator would put the file outside "work".
bool IdLeavesWorkFolder(const std::string& id) {
  return id.find_first_of("/\\") != std::string::npos || id.find('\0') != std::string::npos;
}

// Replaces the file whole with the text: a file that cannot be created or
// written completely (read-only, full disk) keeps its old content.
bool WriteFragment(const std::string& path, const std::string& text) {
  return platform::ReplaceFileWhole(path, text) == 0;
}

void ReportCannotOpen(const std::string& path) {
  platform::Application().ShowMessage(platform::Utf8ToCp1251("Ошибка открытия/создания файла") +
                                      platform::PathToText(path));
}

}  // namespace

std::string GameFilePath(const std::string& program_folder, const std::string& id,
                         const char* suffix) {
  return program_folder + "work" + platform::kPathDelim + "m_" + platform::TextToPath(id) + suffix;
}

void GenerateGameFiles(const QuestRecord& quest, const Vocabulary& vocabulary,
                       const std::string& program_folder) {
  const std::string task = GameFilePath(program_folder, quest.questID, "_task.xml");
  if (IdLeavesWorkFolder(quest.questID)) {
    ReportCannotOpen(task);
    return;
  }
  const struct {
    std::string path;
    std::string text;
  } files[] = {
      {task, TaskSection(quest, vocabulary)},
      {GameFilePath(program_folder, quest.questID, "_text.xml"), StringTable(quest)},
      {GameFilePath(program_folder, quest.questID, "_descr.xml"), Article(quest, vocabulary)},
  };
  for (const auto& file : files) {
    if (!WriteFragment(file.path, file.text)) {
      ReportCannotOpen(file.path);
      return;
    }
  }
}

}  // namespace taskgen
