#pragma once

// Makes Android's status bar transparent and leaves full-screen mode, so the game draws
// under the bar. Does nothing on other platforms. The window calls run later on
// Android's UI thread; they carry only values, never this component.
//
//   {"$type": "StatusBar"}   on any object of the first scene

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/math/color.h"
#include "framework/services/mono_kivo.h"
#include "platform/android/java_bridge.h"

namespace Kivo::Utilities {

class StatusBar final : public Services::MonoKivo {
 public:
  // Android's WindowManager.LayoutParams.FLAG_FULLSCREEN.
  static constexpr std::int32_t FullScreenFlag = 1024;

  // On the UI thread: calls `methodName` on the activity's window with the colour as one
  // ARGB integer.
  static void SetBarColor(const Engine::Color& color, std::string_view methodName);
  // On the UI thread: calls "clearFlags" on the activity's window with `flags`.
  static void ClearFlags(std::int32_t flags);
  // The activity's window ("getWindow").
  static Platform::Android::JavaObject GetWindow();
  // "runOnUiThread" on the activity with a runnable that runs `action`.
  static void RunOnUiThread(std::function<void()> action);
  // Alpha in bits 24-31, red 16-23, green 8-15, blue 0-7.
  static std::int32_t ColorToARGB(const Engine::Color32& color);

 protected:
  void Start() override;
};

}  // namespace Kivo::Utilities
