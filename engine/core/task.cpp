#include "engine/core/task.h"

#include <string>

#include "engine/report/error_report.h"

namespace Engine::Internal {

void ReportUnobservedTaskError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    ErrorReport::Exception(std::string("Unhandled exception: ") + exception.what(), "task nobody awaited");
  } catch (...) {
    ErrorReport::Exception("Unhandled exception of an unknown type", "task nobody awaited");
  }
}

}  // namespace Engine::Internal
