#pragma once

// The screen the game draws on, in drawable pixels (origin bottom left).
//
//   const Engine::ScreenRect safe = Engine::Screen::GetSafeArea();
//   Engine::Screen::SetSleepTimeout(Engine::Screen::kNeverSleep);

#include <optional>

#include "engine/render/graphics.h"

namespace Engine {

class Screen {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  // Size of the installed backend's drawable area; 0 without a backend.
  static Vector2 GetSize();
  static int GetWidth();
  static int GetHeight();

  // The part of the screen no notch or rounded corner covers: the whole screen unless
  // an area was set.
  static ScreenRect GetSafeArea();
  static void SetSafeArea(std::optional<ScreenRect> area) { s_safeArea = area; }

  // Seconds without input before the display may dim, kNeverSleep or kSystemSetting.
  static int GetSleepTimeout() { return s_sleepTimeout; }
  static void SetSleepTimeout(int timeout);
  // Passes the sleep timeout on to the video system; the window calls it once it opens.
  static void ApplySleepTimeout();

 private:
  static inline std::optional<ScreenRect> s_safeArea;
  static inline int s_sleepTimeout = kSystemSetting;
};

}  // namespace Engine
