#pragma once

// Signals by type: every callback subscribed to a signal's type runs, in subscription
// order, when a signal of that type is raised.
//
//   _eventBus->Subscribe<AdsEvent>(ENGINE_ACTION(&MediationService::OnAdsEvent));
//   _eventBus->Invoke(AdsEvent{...});
//
// A signal's name is its type's simple name; callbacks are named after their method.

#include <string_view>
#include <typeinfo>

#include "engine/core/action.h"
#include "engine/core/type_name.h"
#include "framework/event_bus/signal_callback.h"
#include "framework/services/i_service.h"

namespace Kivo::Services::EventBus {

class IEventBusService : public virtual IKivoService {
 public:
  template <class T>
  void Subscribe(Engine::Action<const T&> callback) {
    SubscribeSignal(Engine::TypeName<T>(), SignalCallback::From(std::move(callback)));
  }
  template <class T>
  void Unsubscribe(Engine::Action<const T&> callback) {
    UnsubscribeSignal(Engine::TypeName<T>(), SignalCallback::From(std::move(callback)));
  }
  template <class T>
  void Invoke(const T& signal) {
    InvokeSignal(Engine::TypeName<T>(), typeid(T), &signal);
  }

 protected:
  virtual void SubscribeSignal(std::string_view signal, SignalCallback callback) = 0;
  virtual void UnsubscribeSignal(std::string_view signal, const SignalCallback& callback) = 0;
  virtual void InvokeSignal(std::string_view signal, const std::type_info& type, const void* value) = 0;
};

}  // namespace Kivo::Services::EventBus
