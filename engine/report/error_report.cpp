#include "engine/report/error_report.h"

#include <cstdio>

namespace Engine {

namespace {

void ErrorToStandardError(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void ExceptionToStandardError(std::string_view line, std::string_view) { ErrorToStandardError(line); }

// Constant-initialised, so a report from another file's static set-up finds it in place.
constinit ErrorReport::Handler s_handler{&ErrorToStandardError, &ExceptionToStandardError};

}  // namespace

void ErrorReport::Error(std::string_view line) { s_handler.Error(line); }

void ErrorReport::Exception(std::string_view line, std::string_view stackTrace) {
  s_handler.Exception(line, stackTrace);
}

void ErrorReport::SetHandler(Handler handler) { s_handler = handler; }

}  // namespace Engine
