#pragma once
// One quest as the user entered it in the editor window. Texts are 1251 and
// untrimmed; each operation applies its own trimming rule when it writes.
#include <array>
#include <string>

namespace taskgen {

struct QuestRecord {
  std::string questID;
  int type = -1;    // position in the type drop-down and in TypeIds; -1 for none
  int parent = -1;  // position in the giver drop-down and in ParentIds; -1 for none
  std::string target;
  std::string init_condition;
  std::string condlist;
  std::string time;
  std::string prior;
  std::string reward_money;
  std::string reward_reputation;
  std::string reward_rank;
  std::string reward_item;
  std::string text_name;
  std::string text;         // whole memo text, lines separated by CR LF
  std::string description;  // whole memo text, lines separated by CR LF

  bool operator==(const QuestRecord&) const = default;
};

// The quest's fields, one row each, in the order of the project file. The
// project file and Clear go through this list; the window maps its own
// controls to the record.
enum class FieldKind : unsigned char {
  Line,      // a single-line text, kept trimmed in the project file
  Memo,      // a memo's text, kept as one flattened line
  TypeId,    // a position of the type table, kept by its id
  ParentId,  // a position of the giver table, kept by its id
};

struct QuestField {
  const char* key;  // the key in the project file
  FieldKind kind;
  std::string QuestRecord::*text;  // Line and Memo fields
  int QuestRecord::*position;      // TypeId and ParentId fields
  const char* empty;  // the value of an empty quest: loading's default, Clear's value
};

inline constexpr std::array<QuestField, 15> kQuestFields{{
    {"questID", FieldKind::Line, &QuestRecord::questID, nullptr, ""},
    {"target", FieldKind::Line, &QuestRecord::target, nullptr, ""},
    {"init_condition", FieldKind::Line, &QuestRecord::init_condition, nullptr, ""},
    {"condlist", FieldKind::Line, &QuestRecord::condlist, nullptr, ""},
    {"time", FieldKind::Line, &QuestRecord::time, nullptr, ""},
    {"prior", FieldKind::Line, &QuestRecord::prior, nullptr, ""},
    {"reward_money", FieldKind::Line, &QuestRecord::reward_money, nullptr, "0"},
    {"reward_reputation", FieldKind::Line, &QuestRecord::reward_reputation, nullptr, "0"},
    {"reward_rank", FieldKind::Line, &QuestRecord::reward_rank, nullptr, "0"},
    {"reward_item", FieldKind::Line, &QuestRecord::reward_item, nullptr, ""},
    {"text_name", FieldKind::Line, &QuestRecord::text_name, nullptr, ""},
    {"text", FieldKind::Memo, &QuestRecord::text, nullptr, ""},
    {"description", FieldKind::Memo, &QuestRecord::description, nullptr, ""},
    {"type", FieldKind::TypeId, nullptr, &QuestRecord::type, ""},
    {"parent", FieldKind::ParentId, nullptr, &QuestRecord::parent, ""},
}};

// A quest with every field at its empty value: empty texts, "0" in the
// three rewards, no type and no giver.
QuestRecord EmptyQuest();

// True when the quest is incomplete: no id, no type, no giver or no target.
// The texts are tested as typed, so a value of spaces counts as filled.
bool ValidateQuest(const QuestRecord& quest);

}  // namespace taskgen
