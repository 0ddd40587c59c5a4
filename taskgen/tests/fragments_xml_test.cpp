// The string table and the article as the game reads them: each fragment,
// wrapped in its root as the game's files hold it, through a real XML
// parser (libxml2's xmllint), gives back the texts and ids the modder typed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/testing/temp_folder.h"
#include "platform/text/cp1251.h"
#include "taskgen/logic/game_fragments.h"
#include "taskgen/tests/quest_fixtures.h"

namespace taskgen {
namespace {

struct Read {
  bool well_formed = false;
  std::vector<std::string> values;  // UTF-8, one for each XPath asked for
};

// A fragment (1251) wrapped in root, in a file of its own, read by xmllint:
// the string values of the XPath expressions, or not well formed.
Read Parse(const std::string& fragment, const std::string& root, const std::vector<std::string>& paths) {
  platform::testing::TempFolder folder;
  folder.Write("fragment.xml", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<" + root + ">\r\n" +
                                   fragment + "</" + root + ">\r\n");
  std::string xpath = "concat(\"\"";
  for (const std::string& path : paths) xpath += ", " + path + ", \"\n\"";
  xpath += ")";
  const std::string command = "xmllint --xpath '" + xpath + "' '" + folder / "fragment.xml" + "' 2>&1";
  Read read;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return read;
  std::string output;
  char buffer[4096];
  while (const size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  read.well_formed = ::pclose(pipe) == 0;
  if (!read.well_formed) {
    read.values = {output};
    return read;
  }
  // Each value ends in the line break asked for; xmllint adds one more.
  size_t start = 0;
  for (size_t end; read.values.size() < paths.size() && (end = output.find('\n', start)) != std::string::npos;
       start = end + 1)
    read.values.push_back(output.substr(start, end - start));
  return read;
}

TEST(GameFragmentsAsXml, EveryTypedTextReadsBackThroughAnXmlParser) {
  const struct {
    const char* typed;  // UTF-8, as the window holds it
    const char* read;   // what the parser gives: a typed reference resolved
  } cases[] = {
      {"Tom & Jerry <3", "Tom & Jerry <3"},
      {"a<-b->c", "a<-b->c"},
      {"say \"hi\" and 'bye'", "say \"hi\" and 'bye'"},
      {"&amp; stays &lt;tag&gt;", "& stays <tag>"},
      {"&#1234; &#x4D2;", "Ӓ Ӓ"},
      {"R&D && &#; &x", "R&D && &#; &x"},
      {"Кузнец \"Семёныч\" <ё>", "Кузнец \"Семёныч\" <ё>"},
      {"", ""},
  };
  const std::vector<std::string> table_paths = {
      "/string_table/string[1]/@id", "/string_table/string[1]/text", "/string_table/string[2]/@id",
      "/string_table/string[2]/text", "/string_table/string[3]/@id", "/string_table/string[3]/text"};
  const std::vector<std::string> article_paths = {"/encyclopedia/article/@id", "/encyclopedia/article/@name",
                                                  "/encyclopedia/article/text"};
  for (const auto& c : cases) {
    const std::string typed = platform::Utf8ToCp1251(c.typed);
    QuestRecord q = testing::WorkedExample();
    q.questID = typed;
    q.text_name = typed;
    q.text = typed;
    q.description = typed;
    Vocabulary v = testing::DefaultVocabulary();
    v.TypeIds[static_cast<size_t>(q.type)] = typed;
    const std::string read = c.read;

    const Read table = Parse(StringTable(q), "string_table", table_paths);
    ASSERT_TRUE(table.well_formed) << c.typed << ": " << table.values[0];
    EXPECT_EQ(table.values, (std::vector<std::string>{read, read, "text_" + read, read, "desc_" + read, read}))
        << c.typed;

    const Read article = Parse(Article(q, v), "encyclopedia", article_paths);
    ASSERT_TRUE(article.well_formed) << c.typed << ": " << article.values[0];
    EXPECT_EQ(article.values, (std::vector<std::string>{"desc_" + read, read, "desc_" + read})) << c.typed;
  }
}

// The worked example parses too, and reads as written.
TEST(GameFragmentsAsXml, TheWorkedExampleIsWellFormed) {
  const Read table = Parse(StringTable(testing::WorkedExample()), "string_table",
                           {"/string_table/string[1]/text", "/string_table/string[2]/text", "count(//string)"});
  ASSERT_TRUE(table.well_formed) << table.values[0];
  EXPECT_EQ(table.values, (std::vector<std::string>{"Bandit", "first line  second line", "3"}));
  const Read article = Parse(Article(testing::WorkedExample(), testing::DefaultVocabulary()), "encyclopedia",
                             {"/encyclopedia/article/@name"});
  ASSERT_TRUE(article.well_formed) << article.values[0];
  EXPECT_EQ(article.values, (std::vector<std::string>{"kill_stalker"}));
}

}  // namespace
}  // namespace taskgen
