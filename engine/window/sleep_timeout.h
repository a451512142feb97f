#pragma once

// How long the display may stay on without input while the game runs: the window's
// business, since only the video system can hold the screen awake.
//
//   Engine::SleepTimeout::Set(Engine::SleepTimeout::kNeverSleep);

namespace Engine {

class SleepTimeout {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  // Seconds without input before the display may dim, kNeverSleep or kSystemSetting.
  // Reaches the video system at once once a window has opened, else when one opens.
  static int Get() { return s_timeout; }
  static void Set(int timeout);
  // Passes the timeout on to the video system; the window calls it once it opens.
  static void Apply();

 private:
  static inline int s_timeout = kSystemSetting;
  static inline bool s_videoStarted = false;
};

}  // namespace Engine
