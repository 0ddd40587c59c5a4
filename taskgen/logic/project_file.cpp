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

}  // namespace

void SaveQuestProject(const std::string& path, const QuestRecord& quest,
                      const Vocabulary& vocabulary) {
  platform::TIniFile ini(path);
  for (const QuestField& field : kQuestFields) {
    std::string value;
    switch (field.kind) {
      case FieldKind::Line: value = platform::Trim(quest.*field.text); break;
      case FieldKind::Memo: value = platform::FlattenText(quest.*field.text); break;
      case FieldKind::TypeId: value = platform::Trim(vocabulary.TypeId(quest.*field.position)); break;
      case FieldKind::ParentId: value = platform::Trim(vocabulary.ParentId(quest.*field.position)); break;
    }
    ini.WriteString(kSection, field.key, value);
  }
}

void LoadQuestProject(const std::string& path, QuestRecord& quest, const Vocabulary& vocabulary) {
  const platform::TIniFile ini(path);
  for (const QuestField& field : kQuestFields) {
    const std::string value = ini.ReadString(kSection, field.key, field.empty);
    switch (field.kind) {
      case FieldKind::Line: quest.*field.text = value; break;
      case FieldKind::Memo: quest.*field.text = AddMemoLine("", value); break;
      case FieldKind::TypeId: quest.*field.position = FindId(vocabulary.TypeIds, value); break;
      case FieldKind::ParentId: quest.*field.position = FindId(vocabulary.ParentIds, value); break;
    }
  }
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
