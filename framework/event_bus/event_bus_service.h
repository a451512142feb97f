/*
 * Holds the signal table behind the event bus interface. The three overrides are protected, so
 * they cannot be called through an EventBusService directly.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/event_bus/event_bus_settings.h"
#include "framework/event_bus/i_event_bus_service.h"
#include "framework/services/service_base.h"

namespace Kivo::Services::EventBus {

class EventBusService final : public ServiceBase, public IEventBusService {
 public:
  EventBusService();

 protected:
  void SubscribeSignal(std::string_view signal, SignalCallback callback) override;
  void UnsubscribeSignal(std::string_view signal, const SignalCallback& callback) override;
  void InvokeSignal(std::string_view signal, const std::type_info& type, const void* value) override;

 private:
  // Declared before _settings, whose initialiser reads it.
  const std::string _sourceSettings = "Kivo/EventBusSettings";
  std::shared_ptr<const EventBusSettings> _settings;
  // std::less<> lets find take a string_view without building a std::string. An entry may hold an
  // empty list after its last callback unsubscribes.
  std::map<std::string, std::vector<SignalCallback>, std::less<>> _signalCallbacks;
};

}  // namespace Kivo::Services::EventBus
