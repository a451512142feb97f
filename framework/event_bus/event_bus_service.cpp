/*
 * Keeps a list of callbacks for each signal name and calls them in the order they subscribed. A
 * raised value travels as an untyped pointer beside its type, which is checked against each
 * callback before the call. The first subscription creates a signal's entry and unsubscribing
 * leaves it there, so the error for a signal without subscribers means that nothing ever
 * subscribed to it.
 */
#include "framework/event_bus/event_bus_service.h"

#include <algorithm>

#include "framework/resources/resources_extensions.h"

namespace Kivo::Services::EventBus {

EventBusService::EventBusService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<EventBusSettings>(_sourceSettings)) {}

void EventBusService::SubscribeSignal(std::string_view signal, SignalCallback callback) {
  // Copied now, because the callback is moved into the list before the messages use its name.
  const std::string name = callback.Name();
  auto found = _signalCallbacks.find(signal);
  if (found != _signalCallbacks.end()) {
    found->second.push_back(std::move(callback));
    Debug("Add callback '" + name + "' to signal '" + std::string(signal) + "'", _settings->Debug);
    return;
  }
  _signalCallbacks.emplace(std::string(signal), std::vector<SignalCallback>{std::move(callback)});
  Debug("Add new signal '" + std::string(signal) + "' with callback '" + name + "'", _settings->Debug);
}

void EventBusService::UnsubscribeSignal(std::string_view signal, const SignalCallback& callback) {
  auto found = _signalCallbacks.find(signal);
  if (found == _signalCallbacks.end()) {
    Error("Cannot unsubscribe: no callbacks found for signal '" + std::string(signal) + "'", true);
    return;
  }
  auto& callbacks = found->second;
  // Only the first equal callback is removed: one that subscribed twice is still called once
  // afterwards. When none is equal, the list stays as it is.
  const auto first = std::find(callbacks.begin(), callbacks.end(), callback);
  if (first != callbacks.end()) callbacks.erase(first);
  // The entry stays, even empty: raising the signal then calls nothing and reports nothing.
  Debug("Remove callback '" + callback.Name() + "' from signal '" + std::string(signal) + "'", _settings->Debug);
}

void EventBusService::InvokeSignal(std::string_view signal, const std::type_info& type, const void* value) {
  auto found = _signalCallbacks.find(signal);
  if (found == _signalCallbacks.end()) {
    Error("No subscribers found for signal '" + std::string(signal) + "'", true);
    return;
  }
  // Walked in place: callbacks must not change this signal's list while it is raised.
  const auto& callbacks = found->second;
  for (std::size_t i = 0; i < callbacks.size(); ++i) {
    const SignalCallback& callback = callbacks[i];
    // Invoke receives a bare pointer, so the types must agree before the value can be read through
    // it. A mismatch skips this callback alone; those after it still run.
    if (!callback.Takes(type)) {
      Error("Invalid callback in the list for signal '" + std::string(signal) + "'", true);
      continue;
    }
    Debug("Invoke callback '" + callback.Name() + "' for signal '" + std::string(signal) + "'", _settings->Debug);
    callback.Invoke(value);
  }
}

}  // namespace Kivo::Services::EventBus
