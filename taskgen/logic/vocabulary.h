#pragma once
// The quest givers and quest types the window offers, read from
// "config.ini" in the program folder. A drop-down position is a table
// position: item k of ParentNames belongs to slot k of ParentIds, and item k
// of TypeNames to slot k of TypeIds.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace taskgen {

inline constexpr size_t kParentSlots = 30;
inline constexpr size_t kTypeSlots = 20;
inline constexpr size_t kMaxListTokens = 30;

struct Vocabulary {
  std::array<std::string, kParentSlots> ParentIds;
  std::array<std::string, kTypeSlots> TypeIds;
  std::vector<std::string> ParentNames;
  std::vector<std::string> TypeNames;

  // The id at a drop-down position, or the empty text for -1 or a position
  // without a slot.
  const std::string& ParentId(int position) const;
  const std::string& TypeId(int position) const;
};

// Splits a list of ids: a token ends at a space (byte 32 only) or at the
// last byte; every ended token is trimmed and kept, so a space with nothing
// before it gives an empty id. At most 30 tokens.
std::vector<std::string> SplitIdList(std::string_view list);

// Reads "config.ini" in program_folder and fills the tables and display
// lists. Reports nothing: a missing file gives the default lists. Only the
// first 20 type ids are taken, so every type position has a table slot.
void LoadVocabulary(const std::string& program_folder, Vocabulary& vocabulary);

}  // namespace taskgen
