#include "framework/logging/logger_service.h"

#include "engine/console/console.h"
#include "engine/os/culture_info.h"
#include "framework/resources/resources_extensions.h"

namespace Kivo::Services::Logger {

LoggerService::LoggerService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<LoggerSettings>(_sourceSettings)) {}

void LoggerService::Init() { Engine::Console::SetEnabled(_settings->EngineLoggerEnabled); }

std::string LoggerService::ComposeLine(LogType type, std::string_view msg, const Engine::LocalDateTime& now) const {
  const auto& culture = Engine::CultureInfo::CurrentCulture();
  std::string line;
  if (_settings->Date) line += "[" + Engine::FormatDateTime(now, culture.ShortDatePattern, culture) + "] ";
  if (_settings->Time) {
    line += "[" + Engine::FormatDateTime(now, culture.LongTimePattern, culture);
    if (_settings->Millisecond) line += "." + std::to_string(now.Millisecond);
    line += "] ";
  }
  line += "[" + Engine::ToString(type) + "] ";
  line += msg;
  return line;
}

void LoggerService::Write(LogType type, std::string_view msg) {
  // The level colours travel with the line for sinks that want them; the text is plain.
  Engine::Console::Write(ChannelOf(type), ComposeLine(type, msg, _clock()));
}

}  // namespace Kivo::Services::Logger
