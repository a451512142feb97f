#pragma once

// The bridge of builds that run without Java: nothing is found and nothing is called.

#include "platform/android/java_bridge.h"

namespace Platform::Android {

class UnavailableJavaBridge final : public JavaBridge {
 public:
  bool IsAvailable() const override { return false; }
  JavaObject FindClass(std::string_view) override { return {}; }
  JavaObject GetStaticObjectField(JavaObject, std::string_view) override { return {}; }
  JavaObject CallObjectMethod(JavaObject, std::string_view, const JavaArguments&) override { return {}; }
  void CallVoidMethod(JavaObject, std::string_view, const JavaArguments&) override {}
  void RunOnUiThread(JavaObject, std::function<void()>) override {}
};

}  // namespace Platform::Android
