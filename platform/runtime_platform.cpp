/*
 * Names the platform by combining a compile-time choice with a runtime check for Java.
 */
#include "platform/runtime_platform.h"

#include "platform/android/java_bridge.h"

namespace Platform {

namespace {

constexpr RuntimePlatform BuiltFor() {
#if defined(__EMSCRIPTEN__)
  return RuntimePlatform::WebGLPlayer;
#elif defined(_WIN32)
  return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
  return RuntimePlatform::OSXPlayer;
#else
  return RuntimePlatform::LinuxPlayer;
#endif
}

}  // namespace

RuntimePlatform GetRuntimePlatform() {
  // Asked on every call, so installing another bridge changes the answer; an available bridge
  // overrides the build's own platform.
  return Android::JavaBridge::Current().IsAvailable() ? RuntimePlatform::Android : BuiltFor();
}

std::string GetPlatformName() { return Engine::ToString(GetRuntimePlatform()); }

}  // namespace Platform
