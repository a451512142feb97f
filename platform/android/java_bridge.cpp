/*
 * Holds the one installed Java bridge, which is never null, so Current() can dereference it
 * unchecked.
 */
#include "platform/android/java_bridge.h"

#include "engine/core/replaceable_doors.h"
#include "platform/android/unavailable_java_bridge.h"

namespace Platform::Android {

namespace {

// Built on first use, so callers during static initialization also find a bridge.
std::shared_ptr<JavaBridge>& CurrentBridge() {
  static std::shared_ptr<JavaBridge> bridge = std::make_shared<UnavailableJavaBridge>();
  return bridge;
}

}  // namespace

JavaBridge& JavaBridge::Current() { return *CurrentBridge(); }

void JavaBridge::SetCurrent(std::shared_ptr<JavaBridge> bridge) {
  ENGINE_REPLACEABLE_DOOR(JavaBridge);
  CurrentBridge() = bridge ? std::move(bridge) : std::make_shared<UnavailableJavaBridge>();
}

}  // namespace Platform::Android
