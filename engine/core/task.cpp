#include "engine/core/task.h"

#include <string>

#include "engine/console/console.h"

namespace Engine::Internal {

void ReportUnobservedTaskError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    Console::LogException(std::string("Unhandled exception: ") + exception.what(), "task nobody awaited");
  } catch (...) {
    Console::LogException("Unhandled exception of an unknown type", "task nobody awaited");
  }
}

}  // namespace Engine::Internal
