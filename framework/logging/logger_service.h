#pragma once

// Formats every log line: "[date] [time.ms] [Level] message", each part switched by
// LoggerSettings, with the device culture's short date and long time patterns.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/os/date_time_format.h"
#include "framework/logging/logger_settings.h"
#include "framework/services/i_logger_service.h"
#include "framework/services/log_type.h"
#include "framework/services/service_base.h"

namespace Kivo::Services::Logger {

class LoggerService final : public ServiceBase, public ILoggerService {
 public:
  LoggerService();

  void Info(std::string_view msg) override { Write(LogType::Info, msg); }
  void Verbose(std::string_view msg) override { Write(LogType::Verbose, msg); }
  void Debug(std::string_view msg) override { Write(LogType::Debug, msg); }
  void Warning(std::string_view msg) override { Write(LogType::Warning, msg); }
  void Error(std::string_view msg) override { Write(LogType::Error, msg); }
  void Critical(std::string_view msg) override { Write(LogType::Critical, msg); }

  // The line as written for `type` at the moment `now`.
  std::string ComposeLine(LogType type, std::string_view msg, const Engine::LocalDateTime& now) const;
  // Tests fix the clock the lines read.
  void SetClock(std::function<Engine::LocalDateTime()> clock) { _clock = std::move(clock); }

 protected:
  void Init() override;

 private:
  void Write(LogType type, std::string_view msg);
  const Engine::Color& ColorOf(LogType type) const;

  const std::string _sourceSettings = "Kivo/LoggerSettings";
  std::shared_ptr<const LoggerSettings> _settings;
  std::function<Engine::LocalDateTime()> _clock = &Engine::LocalDateTime::Now;
};

}  // namespace Kivo::Services::Logger
