#pragma once

// The one entry point for analytics. An event has a name and may carry a payload record,
// sent as its compact JSON; with no name given, the event is named after the payload's
// type. A first event is sent at most once per installation and key.
//
//   analytics->SendEvent(PlayTimeData{7});                         // "PlayTimeData" {"PlayTime":7}
//   analytics->SendFirstEvent(NewPlayerData{"Step_1"}, "Step_1");   // once per device
//   analytics->SendEvent("level_up");
//
// An event whose name is empty or whose JSON is not an object with members is refused
// with an error line.

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/type_name.h"
#include "framework/services/i_service.h"
#include "persistence/serialization/json_extensions.h"

namespace Kivo::Services::Analytics {

class IAnalyticsService : public virtual IKivoService {
 public:
  // A text is the name of an event without payload, never a payload.
  template <class T>
  static constexpr bool IsName = std::is_convertible_v<const T&, std::string_view>;

  virtual void SendFirstEvent(std::string_view name, std::string_view prefsKey) = 0;

  template <class TData>
  requires(!IsName<TData>) void SendFirstEvent(const TData& data, std::string_view prefsKey,
                                               std::string_view name = {}) {
    SendFirstEventJson(EventName<TData>(name), Extensions::JsonExtensions::ToJson(data), prefsKey);
  }

  virtual void SendEvent(std::string_view name) = 0;

  template <class TData>
  requires(!IsName<TData>) void SendEvent(const TData& data, std::string_view name = {}) {
    SendEventJson(EventName<TData>(name), Extensions::JsonExtensions::ToJson(data));
  }

 protected:
  // Each says whether the event was sent.
  virtual bool SendEventJson(const std::string& name, const std::string& json) = 0;
  virtual void SendFirstEventJson(const std::string& name, const std::string& json, std::string_view prefsKey) = 0;

 private:
  template <class TData>
  static std::string EventName(std::string_view name) {
    return std::string(name.empty() ? Engine::TypeName<TData>() : name);
  }
};

}  // namespace Kivo::Services::Analytics
