/*
 * Puts the coloured tag in front of a text and sends it straight to the console channel of its
 * level.
 */
#include "framework/logging/kivo_logger.h"

#include <fmt/format.h>

#include "engine/console/console.h"
#include "framework/settings/kivo_constants.h"

namespace Kivo::Services::Logger {

// Each colour channel becomes two hex digits and alpha is left out: 255, 128, 0 gives #FF8000.
std::string KivoLogger::Tagged(std::string_view log) {
  const auto color = Engine::ToColor32(Settings::KivoConstants::LogColor);
  return fmt::format("[<color=#{:02X}{:02X}{:02X}>Kivo</color>] {}", color.r, color.g, color.b, log);
}

void KivoLogger::Debug(std::string_view log) { Engine::Console::Log(Tagged(log)); }
void KivoLogger::Warning(std::string_view log) { Engine::Console::LogWarning(Tagged(log)); }
void KivoLogger::Error(std::string_view log) { Engine::Console::LogError(Tagged(log)); }

}  // namespace Kivo::Services::Logger
