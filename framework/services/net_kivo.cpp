/*
 * Sends a line to the registered logger, or to the engine console as long as no logger is found.
 * The level picks the logger method, and for the console it picks the channel.
 */
#include "framework/services/net_kivo.h"

#include "engine/console/console.h"
#include "framework/services/single_service.h"

namespace Kivo::Services {

Logger::ILoggerService* NetKivo::GetLoggerService() {
  // Once found, the logger is shared by this object, so later lines still reach it after its slot
  // is emptied.
  if (!_log) _log = SingleService<Logger::ILoggerService>::Instance;
  return _log.get();
}

void NetKivo::Write(Logger::LogType type, std::string_view msg, bool enabled) {
  if (!enabled) return;
  Logger::ILoggerService* logger = GetLoggerService();
  // Errors raised before a logger is registered would be lost without this fallback.
  if (logger == nullptr) {
    Engine::Console::Write(Logger::ChannelOf(type), msg);
    return;
  }
  switch (type) {
    case Logger::LogType::Info:
      logger->Info(msg);
      break;
    case Logger::LogType::Verbose:
      logger->Verbose(msg);
      break;
    case Logger::LogType::Debug:
      logger->Debug(msg);
      break;
    case Logger::LogType::Warning:
      logger->Warning(msg);
      break;
    case Logger::LogType::Error:
      logger->Error(msg);
      break;
    case Logger::LogType::Critical:
      logger->Critical(msg);
      break;
  }
}

}  // namespace Kivo::Services
