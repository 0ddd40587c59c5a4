#pragma once
// Quest project files (".qti"): one INI section "Qtm" with fifteen keys.
// The giver and the type are kept by id, not by drop-down position.
#include <string>
#include <string_view>

#include "taskgen/logic/quest_record.h"
#include "taskgen/logic/vocabulary.h"

namespace taskgen {

// Writes the fifteen keys, one profile write per key, each replacing the
// file whole. A key that cannot be written raises EIniFileException
// "Unable to write to <path>"; the keys before it stay written.
void SaveQuestProject(const std::string& path, const QuestRecord& quest,
                      const Vocabulary& vocabulary);

// Updates quest from the file. The eleven single-line texts take the file's
// values (defaults: "" and "0" for the rewards); each memo is replaced by
// the loaded line added to an empty memo; type and giver become the
// position whose table entry equals the stored id, or -1 when the value is
// empty or no entry matches. Reports nothing.
void LoadQuestProject(const std::string& path, QuestRecord& quest, const Vocabulary& vocabulary);

// Adds a line to a memo text the way a memo does: to an empty text or one
// ending in a line break the line and then CR LF are added, otherwise CR LF
// and then the line.
std::string AddMemoLine(std::string memo, std::string_view line);

}  // namespace taskgen
