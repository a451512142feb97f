#pragma once

// The engine's player class on Android and the activity it publishes. Callers look
// both up again for each use: the activity can be recreated while the game runs.
//
//   const JavaObject activity = AndroidPlayer::CurrentActivity(JavaBridge::Current());

#include <string_view>

#include "platform/android/java_bridge.h"

namespace Platform::Android {

struct AndroidPlayer {
  static constexpr std::string_view ClassName = "org.kivo.engine.EnginePlayer";
  static constexpr std::string_view CurrentActivityField = "currentActivity";

  // The activity running the game; null where there is none (or no Java).
  static JavaObject CurrentActivity(JavaBridge& java) {
    return java.GetStaticObjectField(java.FindClass(ClassName), CurrentActivityField);
  }
};

}  // namespace Platform::Android
