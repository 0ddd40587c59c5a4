#include "platform/app/background_work.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/app/application.h"

namespace platform {
namespace {

// The longest the calling thread sleeps between two rounds of messages.
constexpr auto kSlice = std::chrono::milliseconds(10);

}  // namespace

void RunWhileMessagesFlow(const std::function<void()>& work) {
  std::mutex mutex;
  std::condition_variable over;
  bool done = false;
  std::exception_ptr error;
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      error = std::current_exception();
    }
    const std::lock_guard<std::mutex> lock(mutex);
    done = true;
    over.notify_one();
  });
  // Once at least, however quick the work: a window waiting on a string of
  // quick pieces of work is never left without an answer.
  for (;;) {
    Application().ProcessMessages();
    std::unique_lock<std::mutex> lock(mutex);
    if (over.wait_for(lock, kSlice, [&] { return done; })) break;
  }
  worker.join();
  if (error) std::rethrow_exception(error);
}

}  // namespace platform
