#include "taskgen/logic/vocabulary.h"

#include "platform/ini/profile.h"
#include "platform/text/trim.h"

namespace taskgen {
namespace {

const std::string kNoId;

// config.ini is only read, so a Linux editor's UTF-8 is told from 1251
// without a mark too.
constexpr auto kGuess = platform::ProfileGuess::kUtf8WhenWellFormed;

template <size_t N>
const std::string& At(const std::array<std::string, N>& table, int position) {
  if (position < 0 || static_cast<size_t>(position) >= N) return kNoId;
  return table[static_cast<size_t>(position)];
}

// Fills slots from 0 and the display list, one item per id.
template <size_t N>
void FillTable(const std::string& file, std::string_view names_section, std::string_view list,
               std::array<std::string, N>& ids, std::vector<std::string>& names) {
  names.clear();
  for (auto& slot : ids) slot.clear();
  const std::vector<std::string> tokens = SplitIdList(list);
  for (size_t k = 0; k < tokens.size() && k < N; ++k) {
    ids[k] = tokens[k];
    names.push_back(platform::Trim(platform::ReadProfileString(file, names_section, tokens[k], tokens[k], kGuess)));
  }
}

}  // namespace

const std::string& Vocabulary::ParentId(int position) const { return At(ParentIds, position); }
const std::string& Vocabulary::TypeId(int position) const { return At(TypeIds, position); }

std::vector<std::string> SplitIdList(std::string_view list) {
  std::vector<std::string> tokens;
  std::string token;
  for (size_t i = 0; i < list.size() && tokens.size() < kMaxListTokens; ++i) {
    token += list[i];
    if (list[i] == ' ' || i + 1 == list.size()) {
      tokens.push_back(platform::Trim(token));
      token.clear();
    }
  }
  return tokens;
}

void LoadVocabulary(const std::string& program_folder, Vocabulary& vocabulary) {
  const std::string file = program_folder + "config.ini";
  const std::string parents = platform::ReadProfileString(file, "Sys", "parent", "trader barman wolf", kGuess);
  FillTable(file, "Parent", parents, vocabulary.ParentIds, vocabulary.ParentNames);
  const std::string types =
      platform::ReadProfileString(file, "Sys", "type", "eliminate_lager defend_lager kill_stalker", kGuess);
  FillTable(file, "Type", types, vocabulary.TypeIds, vocabulary.TypeNames);
}

}  // namespace taskgen
