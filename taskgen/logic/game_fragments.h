#pragma once
// The texts of the three game fragments of a quest: the task section, the
// string-table entries and the encyclopedia article. Every line ends in
// CR LF; values go in byte for byte (1251), nothing is escaped.
#include <string>
#include <string_view>

#include "taskgen/logic/quest_record.h"
#include "taskgen/logic/vocabulary.h"

namespace taskgen {

// Appends "key = value" and CR LF to out; nothing when key or value is empty.
void WriteKeyValue(std::string& out, std::string_view key, std::string_view value);

// INI-style task section: head, community, the filled fields, text and
// description ids. The id is used as typed.
std::string TaskSection(const QuestRecord& quest, const Vocabulary& vocabulary);

// Three string-table entries: short title, dialog text and PDA text, each
// flattened to one line.
std::string StringTable(const QuestRecord& quest);

// The encyclopedia article naming the quest's type id.
std::string Article(const QuestRecord& quest, const Vocabulary& vocabulary);

}  // namespace taskgen
