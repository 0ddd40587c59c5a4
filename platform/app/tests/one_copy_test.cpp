#include "platform/app/one_copy.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(OneCopyName, OneNamePerToolAndFolderShortEnoughForAnySystem) {
  const std::string folder = "/home/ann/.local/share/stalker-tools/tunepack/";
  const std::string deep = "/home/ann/" + std::string(3000, 'x') + "/Ж José 日本/";
  EXPECT_EQ(OneCopyName("Tunepack", folder), OneCopyName("Tunepack", folder));
  EXPECT_NE(OneCopyName("Tunepack", folder), OneCopyName("Tunepack", folder + "copy/"));
  EXPECT_NE(OneCopyName("Tunepack", "/a/"), OneCopyName("Tunepack", "/b/"));
  EXPECT_NE(OneCopyName("Tunepack", folder), OneCopyName("Taskgen", folder));
  // The socket's name on Linux holds it and the user's id within 107 bytes.
  EXPECT_EQ(OneCopyName("Tunepack", deep).size(), OneCopyName("Tunepack", "/").size());
  EXPECT_LT(OneCopyName("Tunepack", deep).size(), 40u);
  EXPECT_EQ(OneCopyName("Tunepack", deep).find_first_of("/\\ \0", 0, 4), std::string::npos);
}

TEST(HandedFiles, GoThereAndBackWholeAndAnythingElseIsRefused) {
  const std::vector<std::vector<std::string>> lists = {
      {},
      {"/music/a.mp3"},
      {"/music/Трек 1.MP3", "C:\\Музыка\\b c.mp3", "/m/\n.mp3", "/m/ 日本 .mp3", std::string(5000, 'z')},
  };
  for (const auto& files : lists) EXPECT_EQ(UnpackHandedFiles(PackHandedFiles(files)), files);

  const std::string good = PackHandedFiles({"/m/a.mp3"});
  for (const std::string& bad : {std::string(), std::string("/m/a.mp3"), good.substr(0, good.size() - 1),
                                 "x" + good, std::string(kMostHandedBytes + 1, '\0')})
    EXPECT_FALSE(UnpackHandedFiles(bad)) << bad.size() << " bytes";
}

// A channel that answers from lists the test fills, and records the calls.
class ScriptedChannel : public OneCopyChannel {
 public:
  bool Claim(const std::string& name) override {
    calls.push_back("claim " + name);
    return Next(claims);
  }
  bool HandOver(const std::string& name, const std::string& message) override {
    calls.push_back("hand " + name);
    handed = UnpackHandedFiles(message).value_or(std::vector<std::string>{"(not handed files)"});
    return Next(handovers);
  }
  void Pause() override { ++pauses; }
  int pauses = 0;
  std::deque<bool> claims, handovers;  // empty: false
  std::vector<std::string> calls;
  std::vector<std::string> handed;

 private:
  static bool Next(std::deque<bool>& answers) {
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

TEST(ClaimOrHandOver, ClaimsOrHandsOverAndTriesAgainWhileTheOtherCopyGoes) {
  struct Case {
    const char* what;
    std::deque<bool> claims, handovers;
    OneCopyStart start;
    size_t calls;
  };
  const Case cases[] = {
      {"the first copy", {true}, {}, OneCopyStart::kFirst, 1},
      {"a later start", {false}, {true}, OneCopyStart::kHandedOver, 2},
      {"the copy that runs is closing, then gone", {false, false, true}, {false, false}, OneCopyStart::kFirst, 5},
      {"the copy that runs is closing, then another start won", {false, false}, {false, true},
       OneCopyStart::kHandedOver, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedChannel channel;
    channel.claims = c.claims;
    channel.handovers = c.handovers;
    EXPECT_EQ(ClaimOrHandOver(channel, "Tunepack-0123", {"/m/a.mp3", "/m/b.mp3"}), c.start);
    EXPECT_EQ(channel.calls.size(), c.calls);
    EXPECT_EQ(channel.calls.front(), "claim Tunepack-0123");
    if (c.calls > 1) {
      EXPECT_EQ(channel.handed, (std::vector<std::string>{"/m/a.mp3", "/m/b.mp3"}));
    }
  }
}

TEST(ClaimOrHandOver, GivesUpAtLastAndRunsAlone) {
  ScriptedChannel channel;
  EXPECT_EQ(ClaimOrHandOver(channel, "Tunepack-0123", {}), OneCopyStart::kAlone);
  // About ten seconds of attempts.
  EXPECT_EQ(channel.pauses, 200);
}

}  // namespace
}  // namespace platform
