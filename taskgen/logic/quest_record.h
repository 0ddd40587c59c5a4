#pragma once
// One quest as the user entered it in the editor window. Texts are 1251 and
// untrimmed; each operation applies its own trimming rule when it writes.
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

// True when the quest is incomplete: no id, no type, no giver or no target.
// The texts are tested as typed, so a value of spaces counts as filled.
bool ValidateQuest(const QuestRecord& quest);

}  // namespace taskgen
