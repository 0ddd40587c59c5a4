#pragma once
// Puts the one application object back as a program starts it, between
// tests: not asked to end, no prompts, no message handling.
#include "platform/app/application.h"

namespace platform::testing {

struct ApplicationReset {
  static void Reset(TApplication& application) {
    application.terminated_ = false;
    application.prompts_ = nullptr;
    application.process_ = nullptr;
  }
};

inline void ResetApplication() { ApplicationReset::Reset(Application()); }

}  // namespace platform::testing
