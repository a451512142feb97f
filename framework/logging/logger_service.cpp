/*
 * Turns a message and its level into one line and hands it to the console with the level's channel
 * and colour. The constructor loads the settings, and Init applies the console switch. Write reads
 * the clock once per line, so date, time and milliseconds belong to the same moment.
 */
#include "framework/logging/logger_service.h"

#include "engine/console/console.h"
#include "engine/os/culture_info.h"
#include "framework/resources/resources_extensions.h"

namespace Kivo::Services::Logger {

LoggerService::LoggerService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<LoggerSettings>(_sourceSettings)) {}

void LoggerService::Init() { Engine::Console::SetEnabled(_settings->EngineLoggerEnabled); }

// With Date off, Time and Millisecond on, a pattern that gives 14:05:09 and 250 ms, a warning
// reads "[14:05:09.250] [Warning] text". With Date and Time both off the line starts at the level.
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

// Critical leaves the switch for the final return, which also covers a value outside the enum. The
// reference points into _settings.
const Engine::Color& LoggerService::ColorOf(LogType type) const {
  switch (type) {
    case LogType::Info:
      return _settings->Info;
    case LogType::Verbose:
      return _settings->Verbose;
    case LogType::Debug:
      return _settings->Debug;
    case LogType::Warning:
      return _settings->Warning;
    case LogType::Error:
      return _settings->Error;
    case LogType::Critical:
      break;
  }
  return _settings->Critical;
}

void LoggerService::Write(LogType type, std::string_view msg) {
  // The level's colour travels with the line to the console's sink; the text stays plain.
  Engine::Console::Write(ChannelOf(type), ComposeLine(type, msg, _clock()), ColorOf(type));
}

}  // namespace Kivo::Services::Logger
