#pragma once

// The engine's door to Java objects on Android: find a class, read one of its static
// object fields, call methods with int, long or text arguments, and run an action on the
// activity's UI thread. Desktop builds have no Java: their bridge reports itself
// unavailable, hands out null objects and calls nothing, so code asks IsAvailable()
// before it takes an Android path. Tests install a recording bridge.
//
//   auto& java = Platform::Android::JavaBridge::Current();
//   if (java.IsAvailable()) {
//     const auto activity = java.GetStaticObjectField(java.FindClass("com.example.Player"), "currentActivity");
//     const auto vibrator = java.CallObjectMethod(activity, "getSystemService", {std::string("vibrator")});
//     java.CallVoidMethod(vibrator, "vibrate", {std::int64_t{250}});
//   }

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform::Android {

// A Java object or class the bridge holds; the default handle is Java's null.
struct JavaObject {
  std::uint64_t Handle = 0;

  bool IsNull() const { return Handle == 0; }
  friend bool operator==(const JavaObject&, const JavaObject&) = default;
};

// One argument of a Java call: an int, a long or a String.
using JavaValue = std::variant<std::int32_t, std::int64_t, std::string>;
using JavaArguments = std::vector<JavaValue>;

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  // True only where a Java virtual machine runs the application.
  virtual bool IsAvailable() const = 0;
  // The class of that fully qualified name ("com.example.Player"); null when unknown.
  virtual JavaObject FindClass(std::string_view className) = 0;
  // A static field holding an object; null when the class has no such field.
  virtual JavaObject GetStaticObjectField(JavaObject javaClass, std::string_view fieldName) = 0;
  // Calls `method` on `target` and returns the object it answers.
  virtual JavaObject CallObjectMethod(JavaObject target, std::string_view method, const JavaArguments& arguments) = 0;
  // Calls `method` on `target` for its effect.
  virtual void CallVoidMethod(JavaObject target, std::string_view method, const JavaArguments& arguments) = 0;
  // Calls the activity's runOnUiThread with a runnable that runs `action`. The action
  // runs later on Android's UI thread: it must not touch the game's objects.
  virtual void RunOnUiThread(JavaObject activity, std::function<void()> action) = 0;

  // The installed bridge: the desktop's unavailable one unless another was installed.
  static JavaBridge& Current();
  // nullptr puts the desktop's bridge back.
  static void SetCurrent(std::shared_ptr<JavaBridge> bridge);
};

}  // namespace Platform::Android
