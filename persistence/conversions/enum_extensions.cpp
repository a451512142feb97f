/*
 * Sends the header templates' messages to the error log, sparing includers the logger's header.
 */
#include "persistence/conversions/enum_extensions.h"

#include "framework/services/error_line.h"

namespace Kivo::Extensions {

void EnumExtensions::Error(const std::string& msg) { Services::Logger::WriteErrorLine(msg); }

}  // namespace Kivo::Extensions
