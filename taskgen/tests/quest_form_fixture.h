#pragma once
// The quest window as its tests open it, on our controls alone or on a
// face: a program folder with work/, project/ and a config.ini of three
// givers and three types, the title "Taskgen", prompts a test answers, and
// the window shown.
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/application.h"
#include "platform/file_io/program_folder.h"
#include "platform/testing/recording_prompts.h"
#include "platform/testing/temp_folder.h"
#include "taskgen/tests/quest_fixtures.h"
#include "taskgen/window/form1.h"
#include "platform/testing/program_folder_override.h"

namespace taskgen::testing {

struct NoFace {};

template <class Face = NoFace>
class QuestFormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.MakeDir("work");
    folder.MakeDir("project");
    folder.Write("config.ini", W("[Sys]\r\nparent=trader barman wolf\r\n"
                                 "type=eliminate_lager defend_lager kill_stalker\r\n"
                                 "[Parent]\r\nwolf=Волк [wolf]\r\n"
                                 "[Type]\r\nkill_stalker=убить сталкера [kill_stalker]\r\n"));
    platform::SetProgramFolderForTesting(folder.Path());
    platform::Application().SetTitle("Taskgen");
    Open();
  }
  void TearDown() override {
    form.reset();
    platform::SetProgramFolderForTesting("");
  }
  // A new window on the program folder as it is now, shown.
  void Open() {
    form = std::make_unique<TForm1>();
    form->Show();
    AfterShow();
  }
  // What the face does once the window is shown (the Win32 face handles
  // the messages the show left).
  virtual void AfterShow() {}

  Face face;  // first: made before the window, gone after it
  platform::testing::TempFolder folder;
  platform::testing::RecordingPrompts prompts;
  std::unique_ptr<TForm1> form;
};

}  // namespace taskgen::testing
