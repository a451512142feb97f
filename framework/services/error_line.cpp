/*
 * Writes an error line, looking at the logger's slot on each call, so errors raised before a
 * logger is set still reach the console.
 */
#include "framework/services/error_line.h"

#include "engine/console/console.h"
#include "framework/services/i_logger_service.h"
#include "framework/services/single_service.h"

namespace Kivo::Services::Logger {

void WriteErrorLine(std::string_view msg) {
  if (const auto& logger = SingleService<ILoggerService>::Instance) {
    logger->Error(msg);
  } else {
    Engine::Console::LogError(msg);
  }
}

}  // namespace Kivo::Services::Logger
