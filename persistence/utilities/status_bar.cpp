/*
 * Start queues two calls on the activity's window, one for the colour and one for the flags. Each
 * is wrapped in an action that RunOnUiThread hands to the current activity, and the window is
 * looked up inside that action, when it runs, not when it is queued.
 */
#include "persistence/utilities/status_bar.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "platform/android/android_player.h"
#include "platform/runtime_platform.h"

namespace Kivo::Utilities {

ENGINE_COMPONENT(StatusBar)

using Platform::Android::AndroidPlayer;
using Platform::Android::JavaBridge;

void StatusBar::Start() {
  if (Platform::GetRuntimePlatform() != Platform::RuntimePlatform::Android) return;
  SetBarColor(Engine::Color::Clear(), "setStatusBarColor");
  ClearFlags(FullScreenFlag);
}

void StatusBar::SetBarColor(const Engine::Color& color, std::string_view methodName) {
  const std::int32_t argb = ColorToARGB(Engine::ToColor32(color));
  // The name is copied into a string because the text behind the view may be gone when the action
  // runs.
  RunOnUiThread(
      [method = std::string(methodName), argb] { JavaBridge::Current().CallVoidMethod(GetWindow(), method, {argb}); });
}

void StatusBar::ClearFlags(std::int32_t flags) {
  RunOnUiThread([flags] { JavaBridge::Current().CallVoidMethod(GetWindow(), "clearFlags", {flags}); });
}

Platform::Android::JavaObject StatusBar::GetWindow() {
  auto& java = JavaBridge::Current();
  return java.CallObjectMethod(AndroidPlayer::CurrentActivity(java), "getWindow", {});
}

void StatusBar::RunOnUiThread(std::function<void()> action) {
  auto& java = JavaBridge::Current();
  java.RunOnUiThread(AndroidPlayer::CurrentActivity(java), std::move(action));
}

std::int32_t StatusBar::ColorToARGB(const Engine::Color32& color) {
  // The channels are widened to unsigned first, since shifting a large alpha by 24 would overflow
  // an int. Opaque red gives 0xFFFF0000, which is -65536 as the signed result.
  const std::uint32_t argb = (static_cast<std::uint32_t>(color.a) << 24) | (static_cast<std::uint32_t>(color.r) << 16) |
                             (static_cast<std::uint32_t>(color.g) << 8) | color.b;
  return static_cast<std::int32_t>(argb);
}

}  // namespace Kivo::Utilities
