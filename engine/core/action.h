#pragma once

// A callable that knows what it calls: a target object, a member function and the
// member's name. Two actions made from the same target and member compare equal, so a
// handler can be unsubscribed with a freshly made action.
//
//   auto handler = ENGINE_ACTION(&MediationService::OnAdsEvent);  // on `this`
//   handler.Name();                                               // "OnAdsEvent"
//   Engine::Action<int> lambda{[](int) { ... }};                 // equal only to its copies
//
// An action whose target is an engine object does nothing once that object is gone.
// One whose target is a plain LiveTarget (a service) is not called either once its
// target is gone; a Debug build writes an error line for that call, because the
// target's owner forgot to unsubscribe.

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/live_target.h"
#include "engine/core/object.h"

namespace Engine {

namespace Internal {

// "&MediationService::OnAdsEvent" -> "OnAdsEvent"
constexpr std::string_view MemberName(std::string_view expression) {
  const auto colon = expression.rfind("::");
  if (colon != std::string_view::npos) return expression.substr(colon + 2);
  return expression.starts_with('&') ? expression.substr(1) : expression;
}

std::uint64_t NextLambdaIdentity();

// The error line of a handler left subscribed after its plain target was destroyed.
void ReportGoneTarget(std::string_view method, const std::type_info& target);

}  // namespace Internal

template <class... Args>
class Action {
 public:
  Action() = default;

  template <class Target>
  Action(Target* target, void (Target::*method)(Args...), std::string_view name)
      : _invoke([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }),
        _target(target),
        _targetType(&typeid(Target)),
        _name(name) {
    static_assert(sizeof(method) <= sizeof(_method), "member pointer larger than expected");
    std::memcpy(_method.data(), &method, sizeof(method));
    // The whole object's life counts, even for a method of one of its other bases; an
    // engine object's first, so a component's handlers stay quiet as they always were.
    if constexpr (std::is_base_of_v<Object, Target>) {
      _liveObject = target->GetInstanceId();
    } else if (const Object* object = AsObject(target)) {
      _liveObject = object->GetInstanceId();
    } else if (const LiveTarget* live = AsLiveTarget(target)) {
      _life = live->LifeToken();
      _tracksLife = true;
    }
    if constexpr (std::is_polymorphic_v<Target>) _ownerType = &typeid(*target);
  }

  template <class Function>
  requires(std::is_invocable_v<Function&, Args...> &&
           !std::is_same_v<std::decay_t<Function>, Action>) explicit Action(Function&& function,
                                                                            std::string_view name = "Lambda")
      : _invoke(std::forward<Function>(function)), _lambda(Internal::NextLambdaIdentity()), _name(name) {}

  void operator()(Args... args) const {
    if (!_invoke) return;
    if (!_liveObject.IsNull() && Object::Find(_liveObject) == nullptr) return;
    if (_tracksLife && _life.expired()) {
      Internal::ReportGoneTarget(_name, _ownerType ? *_ownerType : *_targetType);
      return;
    }
    _invoke(std::forward<Args>(args)...);
  }

  explicit operator bool() const { return static_cast<bool>(_invoke); }
  const std::string& Name() const { return _name; }

  friend bool operator==(const Action& a, const Action& b) {
    if (a._lambda != 0 || b._lambda != 0) return a._lambda == b._lambda;
    return a._target == b._target && a._targetType == b._targetType && a._method == b._method;
  }

 private:
  template <class Target>
  static const Object* AsObject(const Target* target) {
    if constexpr (std::is_polymorphic_v<Target>) return dynamic_cast<const Object*>(target);
    return nullptr;
  }
  template <class Target>
  static const LiveTarget* AsLiveTarget(const Target* target) {
    if constexpr (std::is_base_of_v<LiveTarget, Target>) {
      return target;
    } else if constexpr (std::is_polymorphic_v<Target>) {
      return dynamic_cast<const LiveTarget*>(target);
    }
    return nullptr;
  }

  std::function<void(Args...)> _invoke;
  const void* _target = nullptr;
  const std::type_info* _targetType = nullptr;
  // The target's dynamic type, for the error line.
  const std::type_info* _ownerType = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> _method{};
  std::uint64_t _lambda = 0;
  ObjectId _liveObject;
  LiveTarget::Token _life;
  bool _tracksLife = false;
  std::string _name;
};

template <class Self, class Target, class... Args>
Action<Args...> MakeAction(Self* self, void (Target::*method)(Args...), std::string_view expression) {
  return Action<Args...>(static_cast<Target*>(self), method, Internal::MemberName(expression));
}

// An action calling `method` (written as &Class::Method) on `this`.
#define ENGINE_ACTION(method) ::Engine::MakeAction(this, method, #method)

}  // namespace Engine
