#include "engine/window/sleep_timeout.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

// SDL's own screen saver switch is what the desktop obeys.
TEST(SleepTimeoutTest, NeverSleepHoldsTheDisplayAwakeAndTheOthersLetTheSystemDecide) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // As the window does when it opens.
  SleepTimeout::Apply();
  SleepTimeout::Set(SleepTimeout::kNeverSleep);
  EXPECT_EQ(SleepTimeout::Get(), SleepTimeout::kNeverSleep);
  EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
  for (const int timeout : {SleepTimeout::kSystemSetting, 30}) {
    SleepTimeout::Set(timeout);
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE) << timeout;
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SleepTimeout::Set(SleepTimeout::kSystemSetting);
}

}  // namespace
}  // namespace Engine::Testing
