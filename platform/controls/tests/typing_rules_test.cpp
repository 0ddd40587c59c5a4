// The classic edit rules for what the user types or pastes.
#include "platform/controls/typing_rules.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TypingRules, InsertionsAreCutAtTheLineBreakAndToTheRoomLeft) {
  struct Case {
    bool single_line;
    int limit;
    const char32_t* inserted;
    size_t staying, before;
    const char32_t* kept;
  };
  const Case cases[] = {
      {true, 0, U"a\r\nquestID=x", 2, 2, U"a"},      // a pasted line ends at its break
      {true, 0, U"first\nsecond", 0, 0, U"first"},
      {true, 0, U"\rx", 0, 0, U""},
      {false, 0, U"one\r\ntwo", 0, 0, U"one\r\ntwo"},  // a memo keeps its lines
      {true, 4, U"12345", 0, 0, U"1234"},            // a paste gets the room left
      {true, 4, U"9", 4, 4, U""},                    // full: typing is refused
      {true, 4, U"9", 3, 4, U"9"},                   // one character replaced
      {true, 4, U"9", 8, 8, U""},                    // set longer by the program
      {true, 4, U"9", 7, 8, U"9"},                   // ... a character may be replaced
      {true, 0, U"long text without limit", 100, 100, U"long text without limit"},
      {true, 3, U"дом!", 0, 0, U"дом"},              // characters, not bytes
      {true, 0, U"A中B€", 0, 0, U"A?B€"},         // as 1251 holds it, at once
      {true, 0, U"Zoë ✓ Ёж", 0, 0, U"Zoe ? Ёж"},
      {true, 2, U"e\u0301\u0301x", 0, 0, U"ex"},  // the limit counts what goes in
      {true, 2, U"\U0001F600\U0001F601\U0001F602", 0, 0, U"??"},
      {false, 0, U"a\nb\rc", 0, 0, U"a\r\nb\r\nc"},  // a memo's lines in CR LF
      {false, 3, U"a\nb", 0, 0, U"a\r\n"},          // a line break counts two
      {false, 2, U"a\nb", 0, 0, U"a"},              // ... and is never split
      {false, 4, U"\r\n", 3, 3, U""},
      {false, 5, U"\r\n", 3, 3, U"\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeptInsertion({c.single_line, c.limit}, c.inserted, c.staying, c.before), c.kept)
        << c.limit << " " << c.staying << "/" << c.before;
  }
}

TEST(TypingRules, TheChangeIsTheSelectionReplacedOrWhatTheCursorShows) {
  struct Case {
    const char32_t *before, *after;
    size_t cursor, selection_start, selection_end;
    size_t head, tail;
  };
  const Case cases[] = {
      {U"ab\ncd", U"ab\nxcd", 4, 2, 3, 2, 2},  // the break selected, a paste beginning with it
      {U"ab", U"aab", 2, 1, 1, 1, 1},           // typed at the cursor, same as its neighbour
      {U"\U0001F601y", U"\U0001F600", 1, 0, 2, 0, 0},  // whole characters, never halves
      {U"abc", U"ac", 1, 2, 2, 1, 1},           // backspace: nothing inserted
      {U"abcdefgh", U"abcdefghx", 9, 3, 3, 8, 0},  // undo: not the selection's shape
      {U"abc", U"xyz", 1, 5, 9, 0, 0},          // a selection beyond the text is ignored
      {U"aaa", U"aaaa", 4, 0, 0, 3, 0},         // head and tail never overlap
  };
  for (const Case& c : cases) {
    const TextChange change = FindChange(c.before, c.after, c.cursor, c.selection_start, c.selection_end);
    EXPECT_EQ(change.head, c.head) << c.cursor;
    EXPECT_EQ(change.tail, c.tail) << c.cursor;
  }
}

TEST(TypingRules, MemoLinesEndInCrLf) {
  EXPECT_EQ(WithCrLf("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(WithCrLf("\n\n"), "\r\n\r\n");
  EXPECT_EQ(WithCrLf(""), "");
}

}  // namespace
}  // namespace platform
