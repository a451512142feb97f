#pragma once

// The framework's plain base class: service lookup and the six level operations. Each
// operation writes only when its flag is set; callers pass their settings' Debug flag
// for debug lines and true for errors.
//
//   Debug(fmt::format("Enter '{0}' state", name), _settings->Debug);
//   Error("Save key cannot be null or empty", true);
//
// A handler made on a NetKivo (ENGINE_ACTION in a service) is never called once the
// object is gone; unsubscribe it in Destroy all the same.

#include <memory>
#include <string_view>

#include "engine/core/live_target.h"
#include "framework/services/i_logger_service.h"
#include "framework/services/log_type.h"

namespace Kivo::Services {

class NetKivo : public Engine::LiveTarget {
 public:
  virtual ~NetKivo() = default;

 protected:
  // The registered TService, or nullptr with the not-registered error line.
  template <class TService>
  std::shared_ptr<TService> GetService() const;

  void Info(std::string_view msg, bool isInfo) { Write(Logger::LogType::Info, msg, isInfo); }
  void Verbose(std::string_view msg, bool isVerbose) { Write(Logger::LogType::Verbose, msg, isVerbose); }
  void Debug(std::string_view msg, bool isDebug) { Write(Logger::LogType::Debug, msg, isDebug); }
  void Warning(std::string_view msg, bool isWarning) { Write(Logger::LogType::Warning, msg, isWarning); }
  void Error(std::string_view msg, bool isError) { Write(Logger::LogType::Error, msg, isError); }
  void Critical(std::string_view msg, bool isCritical) { Write(Logger::LogType::Critical, msg, isCritical); }

 private:
  void Write(Logger::LogType type, std::string_view msg, bool enabled);
  // The logger once found; looked for again at each line until then.
  Logger::ILoggerService* GetLoggerService();

  std::shared_ptr<Logger::ILoggerService> _log;
};

}  // namespace Kivo::Services

#include "framework/services/service_lookup.h"

template <class TService>
std::shared_ptr<TService> Kivo::Services::NetKivo::GetService() const {
  return ServiceLookup::Get<TService>();
}
