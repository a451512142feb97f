/*
 * A logging contract with one method for each LogType level; it takes text alone, so line format
 * and colours are left to the implementation.
 */
#pragma once

#include <string_view>

#include "framework/services/i_service.h"

namespace Kivo::Services::Logger {

class ILoggerService : public virtual IKivoService {
 public:
  virtual void Info(std::string_view msg) = 0;
  virtual void Verbose(std::string_view msg) = 0;
  virtual void Debug(std::string_view msg) = 0;
  virtual void Warning(std::string_view msg) = 0;
  virtual void Error(std::string_view msg) = 0;
  virtual void Critical(std::string_view msg) = 0;
};

}  // namespace Kivo::Services::Logger
