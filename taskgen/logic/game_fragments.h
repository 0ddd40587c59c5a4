#pragma once
// The texts of the three game fragments of a quest: the task section, the
// string-table entries and the encyclopedia article. Every line ends in
// CR LF; values go in as 1251 bytes. The task section is INI: its values go
// in byte for byte. The string table and the article are read by the game
// with an XML parser: there a value's "<", ">" and a bare "&" are written
// as references, so that a "<3" or "R&D" cannot make the file unreadable.
#include <string>
#include <string_view>

#include "taskgen/logic/quest_record.h"
#include "taskgen/logic/vocabulary.h"

namespace taskgen {

// The length of the entity reference at the start of text ("&name;",
// "&#digits;", "&#xhex;"), or 0 when it begins with none.
size_t EntityReferenceLength(std::string_view text);

// A value as XML element text: "<" as "&lt;", ">" as "&gt;", an "&" that
// begins no entity reference as "&amp;"; a reference the modder typed
// stays as typed.
std::string XmlText(std::string_view text);
// The same for an attribute value in double quotes, where '"' is "&quot;".
std::string XmlAttribute(std::string_view value);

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
