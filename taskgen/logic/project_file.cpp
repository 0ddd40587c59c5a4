#include "taskgen/logic/project_file.h"

#include <array>

#include "platform/ini/profile.h"
#include "platform/text/trim.h"

namespace taskgen {
namespace {

constexpr std::string_view kSection = "Qtm";

// The position whose entry equals id byte for byte; empty entries are
// passed over, so an empty id matches nothing.
template <size_t N>
int FindId(const std::array<std::string, N>& table, const std::string& id) {
  if (id.empty()) return -1;
  for (size_t k = 0; k < N; ++k)
    if (!table[k].empty() && table[k] == id) return static_cast<int>(k);
  return -1;
}

// The single-line text fields in file order, with their load defaults.
struct TextKey {
  const char* key;
  std::string QuestRecord::*field;
  const char* default_value;
};
constexpr TextKey kTextKeys[] = {
    {"questID", &QuestRecord::questID, ""},
    {"target", &QuestRecord::target, ""},
    {"init_condition", &QuestRecord::init_condition, ""},
    {"condlist", &QuestRecord::condlist, ""},
    {"time", &QuestRecord::time, ""},
    {"prior", &QuestRecord::prior, ""},
    {"reward_money", &QuestRecord::reward_money, "0"},
    {"reward_reputation", &QuestRecord::reward_reputation, "0"},
    {"reward_rank", &QuestRecord::reward_rank, "0"},
    {"reward_item", &QuestRecord::reward_item, ""},
    {"text_name", &QuestRecord::text_name, ""},
};

}  // namespace

void SaveQuestProject(const std::string& path, const QuestRecord& quest,
                      const Vocabulary& vocabulary) {
  platform::TIniFile ini(path);
  for (const TextKey& k : kTextKeys) ini.WriteString(kSection, k.key, platform::Trim(quest.*k.field));
  ini.WriteString(kSection, "text", platform::FlattenText(quest.text));
  ini.WriteString(kSection, "description", platform::FlattenText(quest.description));
  ini.WriteString(kSection, "type", platform::Trim(vocabulary.TypeId(quest.type)));
  ini.WriteString(kSection, "parent", platform::Trim(vocabulary.ParentId(quest.parent)));
}

void LoadQuestProject(const std::string& path, QuestRecord& quest, const Vocabulary& vocabulary) {
  const platform::TIniFile ini(path);
  for (const TextKey& k : kTextKeys) quest.*k.field = ini.ReadString(kSection, k.key, k.default_value);
  quest.text = AddMemoLine("", ini.ReadString(kSection, "text", ""));
  quest.description = AddMemoLine("", ini.ReadString(kSection, "description", ""));
  quest.type = FindId(vocabulary.TypeIds, ini.ReadString(kSection, "type", ""));
  quest.parent = FindId(vocabulary.ParentIds, ini.ReadString(kSection, "parent", ""));
}

std::string AddMemoLine(std::string memo, std::string_view line) {
  const bool ends_with_break = memo.size() >= 2 && memo.compare(memo.size() - 2, 2, "\r\n") == 0;
  if (memo.empty() || ends_with_break) {
    memo += line;
    memo += "\r\n";
  } else {
    memo += "\r\n";
    memo += line;
  }
  return memo;
}

}  // namespace taskgen
