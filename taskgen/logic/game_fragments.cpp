#include "taskgen/logic/game_fragments.h"

#include "platform/text/trim.h"

namespace taskgen {
namespace {

constexpr std::string_view kEol = "\r\n";

void Line(std::string& out, int indent, std::string_view text) {
  out.append(static_cast<size_t>(indent), ' ');
  out += text;
  out += kEol;
}

void StringEntry(std::string& out, const std::string& id, const std::string& text) {
  Line(out, 8, "<string id=\"" + id + "\">");
  Line(out, 12, "<text>" + platform::FlattenText(text) + "</text>");
  Line(out, 8, "</string>");
}

}  // namespace

void WriteKeyValue(std::string& out, std::string_view key, std::string_view value) {
  if (key.empty() || value.empty()) return;
  out += key;
  out += " = ";
  out += value;
  out += kEol;
}

std::string TaskSection(const QuestRecord& quest, const Vocabulary& vocabulary) {
  using platform::Trim;
  const std::string& id = quest.questID;
  std::string out = "[" + id + "]" + std::string(kEol) + "community = actor" + std::string(kEol);
  WriteKeyValue(out, "type", Trim(vocabulary.TypeId(quest.type)));
  WriteKeyValue(out, "parent", Trim(vocabulary.ParentId(quest.parent)));
  WriteKeyValue(out, "target", Trim(quest.target));
  WriteKeyValue(out, "init_condition", Trim(quest.init_condition));
  WriteKeyValue(out, "condlist", Trim(quest.condlist));
  WriteKeyValue(out, "time", Trim(quest.time));
  WriteKeyValue(out, "prior", Trim(quest.prior));
  WriteKeyValue(out, "reward_money", Trim(quest.reward_money));
  WriteKeyValue(out, "reward_reputation", Trim(quest.reward_reputation));
  WriteKeyValue(out, "reward_rank", Trim(quest.reward_rank));
  WriteKeyValue(out, "reward_item", Trim(quest.reward_item));
  WriteKeyValue(out, "text", "text_" + id);
  WriteKeyValue(out, "description", "desc_" + id);
  return out;
}

std::string StringTable(const QuestRecord& quest) {
  std::string out;
  StringEntry(out, quest.questID, quest.text_name);
  StringEntry(out, "text_" + quest.questID, quest.text);
  StringEntry(out, "desc_" + quest.questID, quest.description);
  return out;
}

std::string Article(const QuestRecord& quest, const Vocabulary& vocabulary) {
  // No type selected gives an empty name; the table is never read at -1.
  const std::string name = platform::Trim(vocabulary.TypeId(quest.type));
  std::string out;
  Line(out, 8, "<article id=\"desc_" + quest.questID + "\"  name=\"" + name + "\" article_type=\"task\" >");
  Line(out, 12, "<text>desc_" + quest.questID + "</text>");
  Line(out, 8, "</article>");
  return out;
}

}  // namespace taskgen
