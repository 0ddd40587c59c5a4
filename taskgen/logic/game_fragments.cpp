#include "taskgen/logic/game_fragments.h"

#include "platform/text/trim.h"

namespace taskgen {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A value as XML text; in an attribute a quote is a reference too.
std::string Escaped(std::string_view text, bool attribute) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += attribute ? "&quot;" : "\""; break;
      case '&':
        if (const size_t length = EntityReferenceLength(text.substr(i))) {
          out += text.substr(i, length);  // the modder's own reference
          i += length - 1;
        } else {
          out += "&amp;";
        }
        break;
      default: out += text[i];
    }
  }
  return out;
}

constexpr std::string_view kEol = "\r\n";

void Line(std::string& out, int indent, std::string_view text) {
  out.append(static_cast<size_t>(indent), ' ');
  out += text;
  out += kEol;
}

void StringEntry(std::string& out, const std::string& id, const std::string& text) {
  Line(out, 8, "<string id=\"" + XmlAttribute(id) + "\">");
  Line(out, 12, "<text>" + XmlText(platform::FlattenText(text)) + "</text>");
  Line(out, 8, "</string>");
}

}  // namespace

size_t EntityReferenceLength(std::string_view text) {
  if (text.size() < 3 || text[0] != '&') return 0;
  size_t i = 1;
  if (text[1] == '#') {
    const bool hex = text.size() > 2 && (text[2] == 'x');
    i = hex ? 3 : 2;
    const size_t digits_from = i;
    while (i < text.size() && (hex ? IsHexDigit(text[i]) : IsDigit(text[i]))) ++i;
    if (i == digits_from) return 0;
  } else {
    if (!IsAsciiLetter(text[1]) && text[1] != '_' && text[1] != ':') return 0;
    while (i < text.size() && (IsAsciiLetter(text[i]) || IsDigit(text[i]) || text[i] == '_' || text[i] == ':' ||
                               text[i] == '-' || text[i] == '.'))
      ++i;
  }
  return i < text.size() && text[i] == ';' ? i + 1 : 0;
}

std::string XmlText(std::string_view text) { return Escaped(text, false); }
std::string XmlAttribute(std::string_view value) { return Escaped(value, true); }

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
  Line(out, 8,
       "<article id=\"desc_" + XmlAttribute(quest.questID) + "\"  name=\"" + XmlAttribute(name) +
           "\" article_type=\"task\" >");
  Line(out, 12, "<text>desc_" + XmlText(quest.questID) + "</text>");
  Line(out, 8, "</article>");
  return out;
}

}  // namespace taskgen
