#include "platform/app/background_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "platform/testing/application_reset.h"

namespace platform {
namespace {

class BackgroundWork : public ::testing::Test {
 protected:
  ~BackgroundWork() override { testing::ResetApplication(); }
};

// A work that cannot end before the window's messages have been handled:
// it waits until the message handler has run (on the caller's thread), so
// a wait that handles no messages meanwhile would only end by the work's
// own give-up, and the test fails.
TEST_F(BackgroundWork, MessagesAreHandledOnTheCallersThreadWhileTheWorkWaits) {
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<int> rounds{0};
  std::atomic<bool> on_caller{true};
  Application().SetProcessMessages([&] {
    if (std::this_thread::get_id() != caller) on_caller = false;
    ++rounds;
  });
  std::thread::id worker;
  bool saw_messages = false;
  RunWhileMessagesFlow([&] {
    worker = std::this_thread::get_id();
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (rounds < 3 && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    saw_messages = rounds >= 3;
  });
  EXPECT_TRUE(saw_messages);
  EXPECT_TRUE(on_caller);
  EXPECT_NE(worker, caller);
}

TEST_F(BackgroundWork, AnErrorReachesTheCallerAndAQuickWorkStillLetsMessagesThrough) {
  try {
    RunWhileMessagesFlow([] { throw EWriteError("Stream write error"); });
    ADD_FAILURE() << "no error";
  } catch (const EWriteError& e) {
    EXPECT_EQ(e.Message(), "Stream write error");
  }
  // A quick work without an error returns what it did, and the messages
  // waiting meanwhile were handled all the same.
  int rounds = 0;
  Application().SetProcessMessages([&] { ++rounds; });
  int value = 0;
  RunWhileMessagesFlow([&] { value = 7; });
  EXPECT_EQ(value, 7);
  EXPECT_GE(rounds, 1);
}

}  // namespace
}  // namespace platform
