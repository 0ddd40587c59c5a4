#pragma once
// The main window's tests start from a program folder whose settings file
// names a game folder, so that start-up asks nothing.
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/application.h"
#include "platform/file_io/program_folder.h"
#include "platform/testing/recording_prompts.h"
#include "platform/testing/temp_folder.h"
#include "tunepack/window/form1.h"
#include "platform/testing/program_folder_override.h"
#include "platform/testing/application_reset.h"

namespace tunepack::testing {

class FormFixture : public ::testing::Test {
 protected:
  // The reset comes before a derived fixture's face is made, so that the
  // face's processing of pending messages stays in place.
  FormFixture() { platform::testing::ResetApplication(); }

  void SetUp() override {
    platform::Application().SetPrompts(&prompts);
    platform::SetProgramFolderForTesting(folder.Path());
    folder.Write("settings.ini", "GameFolder=" + (game / "game") + "\r\n");
    game.MakeDir("game");
  }
  void TearDown() override {
    platform::SetProgramFolderForTesting("");
    platform::testing::ResetApplication();
  }
  std::unique_ptr<TForm1> Open() {
    auto form = std::make_unique<TForm1>();
    form->Show();
    return form;
  }

  platform::testing::TempFolder folder, game;
  platform::testing::RecordingPrompts prompts;
};

}  // namespace tunepack::testing
