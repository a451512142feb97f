#pragma once

// A callback of one signal type with its type erased, so callbacks of every signal can
// share the bus's lists. Two callbacks are equal when they call the same method on the
// same object.

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/action.h"

namespace Kivo::Services::EventBus {

class SignalCallback {
 public:
  template <class T>
  static SignalCallback From(Engine::Action<const T&> action) {
    SignalCallback callback;
    callback._signalType = &typeid(T);
    callback._name = action.Name();
    callback._action = std::make_shared<const Engine::Action<const T&>>(std::move(action));
    callback._invoke = [](const void* held, const void* signal) {
      (*static_cast<const Engine::Action<const T&>*>(held))(*static_cast<const T*>(signal));
    };
    callback._equals = [](const void* a, const void* b) {
      return *static_cast<const Engine::Action<const T&>*>(a) == *static_cast<const Engine::Action<const T&>*>(b);
    };
    return callback;
  }

  const std::string& Name() const { return _name; }
  bool Takes(const std::type_info& signalType) const { return *_signalType == signalType; }

  // `signal` points to a value of the type this callback Takes.
  void Invoke(const void* signal) const { _invoke(_action.get(), signal); }

  friend bool operator==(const SignalCallback& a, const SignalCallback& b) {
    return *a._signalType == *b._signalType && a._equals(a._action.get(), b._action.get());
  }

 private:
  const std::type_info* _signalType = nullptr;
  std::string _name;
  std::shared_ptr<const void> _action;
  void (*_invoke)(const void*, const void*) = nullptr;
  bool (*_equals)(const void*, const void*) = nullptr;
};

}  // namespace Kivo::Services::EventBus
