#pragma once

#include "engine/console/log_sink.h"
#include "engine/core/enum.h"

namespace Kivo::Services::Logger {

ENGINE_ENUM(LogType, int, Info = 0, Verbose = 1, Debug = 2, Warning = 3, Error = 4, Critical = 5)

// Info, Verbose and Debug are console info; Warning is warning; Error and Critical are error.
constexpr Engine::LogChannel ChannelOf(LogType type) {
  switch (type) {
    case LogType::Warning:
      return Engine::LogChannel::Warning;
    case LogType::Error:
    case LogType::Critical:
      return Engine::LogChannel::Error;
    default:
      return Engine::LogChannel::Info;
  }
}

}  // namespace Kivo::Services::Logger
