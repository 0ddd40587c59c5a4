#include "taskgen/logic/quest_record.h"

namespace taskgen {

bool ValidateQuest(const QuestRecord& quest) {
  return quest.questID.empty() || quest.type == -1 || quest.parent == -1 || quest.target.empty();
}

QuestRecord EmptyQuest() {
  QuestRecord quest;
  for (const QuestField& field : kQuestFields)
    if (field.text) quest.*field.text = field.empty;
  return quest;
}

}  // namespace taskgen
