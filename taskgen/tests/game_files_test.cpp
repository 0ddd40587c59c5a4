#include "taskgen/logic/game_files.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_io/file_access.h"
#include "platform/file_io/path_delim.h"
#include "platform/testing/recording_prompts.h"
#include "platform/testing/small_disk.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/user_lookalikes.h"
#include "taskgen/logic/game_fragments.h"
#include "taskgen/tests/quest_fixtures.h"

namespace taskgen {
namespace {

using platform::testing::ReadFile;
using platform::testing::RecordingPrompts;
using platform::testing::SetReadOnly;
using platform::testing::TempFolder;
using testing::W;

// A file below the work folder, with the system's separator.
std::string Work(const std::string& name) { return std::string("work") + platform::kPathDelim + name; }

const std::string kSpaces8(8, ' ');
const std::string kSpaces12(12, ' ');

TEST(GameFragments, WorkedExampleByteForByte) {
  const QuestRecord q = testing::WorkedExample();
  const Vocabulary v = testing::DefaultVocabulary();
  EXPECT_EQ(TaskSection(q, v),
            "[esc_q1]\r\n"
            "community = actor\r\n"
            "type = kill_stalker\r\n"
            "parent = wolf\r\n"
            "target = esc_bandit\r\n"
            "prior = 1\r\n"
            "reward_money = 500\r\n"
            "reward_reputation = -5\r\n"
            "reward_rank = 0\r\n"
            "text = text_esc_q1\r\n"
            "description = desc_esc_q1\r\n");
  EXPECT_EQ(StringTable(q),
            kSpaces8 + "<string id=\"esc_q1\">\r\n" +       //
            kSpaces12 + "<text>Bandit</text>\r\n" +          //
            kSpaces8 + "</string>\r\n" +                     //
            kSpaces8 + "<string id=\"text_esc_q1\">\r\n" +   //
            kSpaces12 + "<text>first line  second line</text>\r\n" +
            kSpaces8 + "</string>\r\n" +                     //
            kSpaces8 + "<string id=\"desc_esc_q1\">\r\n" +   //
            kSpaces12 + "<text></text>\r\n" +                //
            kSpaces8 + "</string>\r\n");
  EXPECT_EQ(Article(q, v),
            kSpaces8 + "<article id=\"desc_esc_q1\"  name=\"kill_stalker\" article_type=\"task\" >\r\n" +
            kSpaces12 + "<text>desc_esc_q1</text>\r\n" +  //
            kSpaces8 + "</article>\r\n");
}

TEST(GameFragments, OnlyRequiredFieldsGiveSevenLines) {
  QuestRecord q;
  q.questID = "q";
  q.type = 0;
  q.parent = 0;
  q.target = "t";
  EXPECT_EQ(TaskSection(q, testing::DefaultVocabulary()),
            "[q]\r\ncommunity = actor\r\ntype = eliminate_lager\r\nparent = trader\r\n"
            "target = t\r\ntext = text_q\r\ndescription = desc_q\r\n");
}

TEST(GameFragments, ValueRules) {
  struct Case {
    const char* name;
    void (*change)(QuestRecord&);
    const char* expected_in_task;  // a line of the task section
    const char* expected_in_table; // a line of the string table
  };
  const Case cases[] = {
      {"rewards of 0 are written", [](QuestRecord& q) { q.reward_money = "0"; }, "reward_money = 0\r\n",
       nullptr},
      {"values are trimmed", [](QuestRecord& q) { q.target = " \t esc_bandit \r\n"; },
       "target = esc_bandit\r\n", nullptr},
      {"id keeps its spaces", [](QuestRecord& q) { q.questID = " q1 "; }, "[ q1 ]\r\n",
       "<string id=\"text_ q1 \">\r\n"},
      {"the task section is INI: byte for byte", [](QuestRecord& q) { q.reward_item = "a&b<c>\"d'"; },
       "reward_item = a&b<c>\"d'\r\n", nullptr},
      {"memo loses a final line break", [](QuestRecord& q) { q.text = "a\r\nb\r\n"; }, nullptr,
       "<text>a  b</text>\r\n"},
      {"a tab in the title becomes a space", [](QuestRecord& q) { q.text_name = "x\ty &<"; },
       nullptr, "<text>x y &amp;&lt;</text>\r\n"},
      {"no type gives no type line", [](QuestRecord& q) { q.type = -1; }, "[esc_q1]\r\ncommunity = actor\r\nparent",
       nullptr},
  };
  for (const Case& c : cases) {
    QuestRecord q = testing::WorkedExample();
    c.change(q);
    const Vocabulary v = testing::DefaultVocabulary();
    if (c.expected_in_task) {
      EXPECT_NE(TaskSection(q, v).find(c.expected_in_task), std::string::npos)
          << c.name << "\n" << TaskSection(q, v);
    }
    if (c.expected_in_table) {
      EXPECT_NE(StringTable(q).find(c.expected_in_table), std::string::npos)
          << c.name << "\n" << StringTable(q);
    }
  }
}

// The string table and the article are XML: markup characters in a value
// are written as references; references the modder typed stay.
TEST(GameFragments, MarkupInTheXmlFragmentsIsWrittenAsReferences) {
  const struct {
    const char* typed;
    const char* as_text;
    const char* as_attribute;
  } cases[] = {
      {"Tom & Jerry <3", "Tom &amp; Jerry &lt;3", "Tom &amp; Jerry &lt;3"},
      {"a<-b->c", "a&lt;-b-&gt;c", "a&lt;-b-&gt;c"},
      {"say \"hi\" 'x'", "say \"hi\" 'x'", "say &quot;hi&quot; 'x'"},
      {"&amp; &lt; &#1234; &#x4D2; &nbsp; &a-b.c_d:e;", "&amp; &lt; &#1234; &#x4D2; &nbsp; &a-b.c_d:e;",
       "&amp; &lt; &#1234; &#x4D2; &nbsp; &a-b.c_d:e;"},
      {"&; &#; &#x; &#12a; &#X41; &1a; &amp &", "&amp;; &amp;#; &amp;#x; &amp;#12a; &amp;#X41; &amp;1a; &amp;amp &amp;",
       "&amp;; &amp;#; &amp;#x; &amp;#12a; &amp;#X41; &amp;1a; &amp;amp &amp;"},
      {"R&D&&", "R&amp;D&amp;&amp;", "R&amp;D&amp;&amp;"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(XmlText(c.typed), c.as_text) << c.typed;
    EXPECT_EQ(XmlAttribute(c.typed), c.as_attribute) << c.typed;
  }
  // Where each rule applies: ids in attributes and in the article's text,
  // the type id in the article's name, the three texts.
  QuestRecord q = testing::WorkedExample();
  q.questID = "q\"<&>";
  q.text_name = "<3";
  Vocabulary v = testing::DefaultVocabulary();
  v.TypeIds[static_cast<size_t>(q.type)] = "k\"&";
  EXPECT_TRUE(StringTable(q).starts_with(kSpaces8 + "<string id=\"q&quot;&lt;&amp;&gt;\">\r\n" + kSpaces12 +
                                         "<text>&lt;3</text>\r\n"))
      << StringTable(q);
  EXPECT_EQ(Article(q, v), kSpaces8 + "<article id=\"desc_q&quot;&lt;&amp;&gt;\"  name=\"k&quot;&amp;\" article_type=\"task\" >\r\n" +
                               kSpaces12 + "<text>desc_q\"&lt;&amp;&gt;</text>\r\n" + kSpaces8 + "</article>\r\n");
  EXPECT_TRUE(TaskSection(q, v).starts_with("[q\"<&>]\r\ncommunity = actor\r\ntype = k\"&\r\n")) << TaskSection(q, v);
}

TEST(GameFragments, EmptyTableEntryOrNoTypeGivesNoLineAndAnEmptyName) {
  Vocabulary v = testing::DefaultVocabulary();
  v.TypeIds[1] = "";
  v.ParentIds[1] = "";
  for (int type : {1, -1}) {
    QuestRecord q = testing::WorkedExample();
    q.type = type;
    q.parent = 1;
    const std::string task = TaskSection(q, v);
    EXPECT_EQ(task.find("type ="), std::string::npos);
    EXPECT_EQ(task.find("parent ="), std::string::npos);
    EXPECT_NE(Article(q, v).find("  name=\"\" article_type"), std::string::npos);
  }
}

class GenerateGameFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { folder.MakeDir("work"); }
  std::string Path(const std::string& id, const char* suffix) const {
    return GameFilePath(folder.Path(), id, suffix);
  }
  std::string CannotOpen(const std::string& path) const {
    return W("Ошибка открытия/создания файла") + path;
  }

  TempFolder folder;
  RecordingPrompts prompts;
  Vocabulary vocabulary = testing::DefaultVocabulary();
};

TEST_F(GenerateGameFilesTest, WritesTheThreeFilesSilently) {
  const QuestRecord q = testing::WorkedExample();
  GenerateGameFiles(q, vocabulary, folder.Path());
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(Path("esc_q1", "_task.xml"), folder.Path() + Work("m_esc_q1_task.xml"));
  EXPECT_EQ(ReadFile(Path("esc_q1", "_task.xml")), TaskSection(q, vocabulary));
  EXPECT_EQ(ReadFile(Path("esc_q1", "_text.xml")), StringTable(q));
  EXPECT_EQ(ReadFile(Path("esc_q1", "_descr.xml")), Article(q, vocabulary));
}

// Files of the user's named like our temporary files, beside each fragment,
// stay byte for byte however often the fragments are written.
TEST_F(GenerateGameFilesTest, TheUsersFilesNamedLikeTemporaryOnesStay) {
  std::vector<std::unique_ptr<platform::testing::UserLookalikes>> lookalikes;
  for (const char* suffix : {"_task.xml", "_text.xml", "_descr.xml"})
    lookalikes.push_back(std::make_unique<platform::testing::UserLookalikes>(Path("esc_q1", suffix)));
  const QuestRecord q = testing::WorkedExample();
  for (const char* write : {"the first Создать", "the second Создать"}) {
    GenerateGameFiles(q, vocabulary, folder.Path());
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(ReadFile(Path("esc_q1", "_task.xml")), TaskSection(q, vocabulary));
    for (const auto& planted : lookalikes) planted->ExpectIntact(write);
  }
}

TEST_F(GenerateGameFilesTest, OverwritesExistingFilesWhole) {
  folder.Write("work/m_esc_q1_task.xml", std::string(5000, 'x'));
  const QuestRecord q = testing::WorkedExample();
  GenerateGameFiles(q, vocabulary, folder.Path());
  EXPECT_EQ(ReadFile(Path("esc_q1", "_task.xml")), TaskSection(q, vocabulary));
}

TEST_F(GenerateGameFilesTest, CyrillicAndLongIdsNameTheFilesInTheSystemEncoding) {
  // An id of 243 bytes names a fragment of 255, the most a name may have.
  for (const std::string& id :
       {W("квест_1"), std::string(50, 'z'), std::string(" sp "), std::string(236, 'y'), std::string(243, 'x')}) {
    QuestRecord q = testing::WorkedExample();
    q.questID = id;
    GenerateGameFiles(q, vocabulary, folder.Path());
    EXPECT_NE(ReadFile(Path(id, "_descr.xml")).find("desc_" + id), std::string::npos) << id;
  }
  EXPECT_EQ(Path(W("квест_1"), "_text.xml"), folder.Path() + Work("m_квест_1_text.xml"));
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(GenerateGameFilesTest, MissingWorkFolderNamesPathOneAndWritesNothing) {
  TempFolder bare;
  GenerateGameFiles(testing::WorkedExample(), vocabulary, bare.Path());
  EXPECT_EQ(prompts.Messages(),
            std::vector<std::string>{CannotOpen(bare.Path() + Work("m_esc_q1_task.xml"))});
}

TEST_F(GenerateGameFilesTest, ReadOnlyFileStopsThereAndKeepsTheEarlierFiles) {
  folder.Write("work/m_esc_q1_text.xml", "old");
  SetReadOnly(Path("esc_q1", "_text.xml"), true);
  GenerateGameFiles(testing::WorkedExample(), vocabulary, folder.Path());
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{CannotOpen(Path("esc_q1", "_text.xml"))});
  EXPECT_FALSE(ReadFile(Path("esc_q1", "_task.xml")).empty());
  EXPECT_EQ(ReadFile(Path("esc_q1", "_text.xml")), "old");
  EXPECT_FALSE(platform::FileExists(Path("esc_q1", "_descr.xml")));
}

// On a full disk nothing is cut off or emptied: the first fragment that
// cannot be written is named, keeps its old content, and ends Create.
TEST_F(GenerateGameFilesTest, AFullDiskNamesTheFragmentAndKeepsTheOldFiles) {
  platform::testing::SmallDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "needs root to mount a small disk";
  ASSERT_TRUE(std::filesystem::create_directory(disk / "work"));
  const QuestRecord q = testing::WorkedExample();
  GenerateGameFiles(q, vocabulary, disk.Path());
  ASSERT_TRUE(prompts.shown.empty());
  disk.Fill();

  QuestRecord changed = q;
  changed.text_name = std::string(9000, 'n');
  GenerateGameFiles(changed, vocabulary, disk.Path());
  EXPECT_EQ(prompts.Messages(),
            std::vector<std::string>{CannotOpen(disk.Path() + Work("m_esc_q1_task.xml"))});
  EXPECT_EQ(ReadFile(disk / "work/m_esc_q1_task.xml"), TaskSection(q, vocabulary));
  EXPECT_EQ(ReadFile(disk / "work/m_esc_q1_text.xml"), StringTable(q));
  EXPECT_EQ(ReadFile(disk / "work/m_esc_q1_descr.xml"), Article(q, vocabulary));

  prompts.shown.clear();
  changed.questID = "fresh";
  GenerateGameFiles(changed, vocabulary, disk.Path());
  EXPECT_EQ(prompts.Messages(),
            std::vector<std::string>{CannotOpen(disk.Path() + Work("m_fresh_task.xml"))});
  EXPECT_FALSE(platform::FileExists(disk / "work/m_fresh_task.xml"));
  size_t files = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(disk / "work")) ++files;
  EXPECT_EQ(files, 3u);  // no empty fragment, no temporary file
}

#ifndef _WIN32
// Symbolic links and folders without write bits, as POSIX systems have them.
TEST_F(GenerateGameFilesTest, AFragmentThatIsALinkHasTheFileItNamesReplaced) {
  folder.MakeDir("mod");
  folder.Write("mod/task.xml", "old");
  ASSERT_EQ(::symlink("../mod/task.xml", Path("esc_q1", "_task.xml").c_str()), 0);
  const QuestRecord q = testing::WorkedExample();
  GenerateGameFiles(q, vocabulary, folder.Path());
  struct stat st {};
  ASSERT_EQ(::lstat(Path("esc_q1", "_task.xml").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadFile(folder / "mod/task.xml"), TaskSection(q, vocabulary));
}

TEST_F(GenerateGameFilesTest, ReadOnlyWorkFolderNamesPathOne) {
  SetReadOnly(folder / "work", true);
  GenerateGameFiles(testing::WorkedExample(), vocabulary, folder.Path());
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{CannotOpen(Path("esc_q1", "_task.xml"))});
}
#endif

TEST_F(GenerateGameFilesTest, IdWithAFolderSeparatorIsRefusedAndNothingIsWritten) {
  folder.MakeDir("work/m_x");
  for (const char* id : {"x/evil", "..\\..\\evil", "../../evil"}) {
    prompts.shown.clear();
    QuestRecord q = testing::WorkedExample();
    q.questID = id;
    GenerateGameFiles(q, vocabulary, folder.Path());
    EXPECT_EQ(prompts.Messages(), std::vector<std::string>{CannotOpen(Path(id, "_task.xml"))}) << id;
  }
  EXPECT_FALSE(platform::FileExists(folder / "work/m_x/evil_task.xml"));
  EXPECT_FALSE(platform::FileExists(folder / "evil_task.xml"));
  EXPECT_FALSE(platform::FileExists(folder / "work/m_..\\..\\evil_task.xml"));
}

}  // namespace
}  // namespace taskgen
