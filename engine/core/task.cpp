#include "engine/core/task.h"

#include <string>

#include "engine/console/console.h"

namespace Engine::Internal {

void ReportUnobservedTaskError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    Console::LogError(std::string("Unhandled exception: ") + exception.what());
  } catch (...) {
    Console::LogError("Unhandled exception of an unknown type");
  }
}

}  // namespace Engine::Internal
