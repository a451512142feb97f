#pragma once

// A Java bridge for tests that pretends to run on Android: every class and field is
// found, every call is recorded, and actions sent to the UI thread wait until the test
// runs them. Each object it hands out is named after how it was reached, so a call on
// the activity's window shows the target "<player class>.currentActivity.getWindow()".
//
//   auto java = std::make_shared<RecordingJavaBridge>();
//   Platform::Android::JavaBridge::SetCurrent(java);
//   ...
//   java->RunUiThread();
//   EXPECT_THAT(java->CallsOf("clearFlags"), ElementsAre(JavaCall{window, "clearFlags", {1024}}));

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/android/java_bridge.h"

namespace Platform::Android::Testing {

struct JavaCall {
  std::string Target;
  std::string Method;
  JavaArguments Arguments;

  friend bool operator==(const JavaCall&, const JavaCall&) = default;
};

inline std::string ToText(const JavaValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
  if (const auto* wide = std::get_if<std::int64_t>(&value)) return std::to_string(*wide) + "L";
  return std::to_string(std::get<std::int32_t>(value));
}

inline void PrintTo(const JavaCall& call, std::ostream* out) {
  *out << call.Target << "." << call.Method << "(";
  for (std::size_t i = 0; i < call.Arguments.size(); ++i) *out << (i ? ", " : "") << ToText(call.Arguments[i]);
  *out << ")";
}

class RecordingJavaBridge final : public JavaBridge {
 public:
  // An unavailable recording bridge stands for a desktop build that is watched.
  explicit RecordingJavaBridge(bool available = true) : _available(available) {}

  bool IsAvailable() const override { return _available; }

  JavaObject FindClass(std::string_view className) override { return Named(std::string(className)); }

  JavaObject GetStaticObjectField(JavaObject javaClass, std::string_view fieldName) override {
    return Named(NameOf(javaClass) + "." + std::string(fieldName));
  }

  JavaObject CallObjectMethod(JavaObject target, std::string_view method, const JavaArguments& arguments) override {
    Record(target, method, arguments);
    std::string name = NameOf(target) + "." + std::string(method) + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) name += (i ? ", " : "") + ToText(arguments[i]);
    return Named(name + ")");
  }

  void CallVoidMethod(JavaObject target, std::string_view method, const JavaArguments& arguments) override {
    Record(target, method, arguments);
  }

  void RunOnUiThread(JavaObject activity, std::function<void()> action) override {
    Record(activity, "runOnUiThread", {});
    _uiThread.push_back(std::move(action));
  }

  // Runs the actions sent to the UI thread so far, in the order they were sent.
  void RunUiThread() {
    auto pending = std::move(_uiThread);
    _uiThread.clear();
    for (auto& action : pending) action();
  }
  std::size_t PendingOnUiThread() const { return _uiThread.size(); }

  const std::vector<JavaCall>& Calls() const { return _calls; }
  std::vector<JavaCall> CallsOf(std::string_view method) const {
    std::vector<JavaCall> matching;
    for (const auto& call : _calls) {
      if (call.Method == method) matching.push_back(call);
    }
    return matching;
  }

 private:
  JavaObject Named(std::string name) {
    const JavaObject object{_names.size() + 1};
    _names.emplace(object.Handle, std::move(name));
    return object;
  }
  std::string NameOf(JavaObject object) const {
    const auto found = _names.find(object.Handle);
    return found == _names.end() ? "null" : found->second;
  }
  void Record(JavaObject target, std::string_view method, const JavaArguments& arguments) {
    _calls.push_back({NameOf(target), std::string(method), arguments});
  }

  bool _available;
  std::map<std::uint64_t, std::string> _names;
  std::vector<JavaCall> _calls;
  std::vector<std::function<void()>> _uiThread;
};

}  // namespace Platform::Android::Testing
