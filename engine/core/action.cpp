/*
 * Hands out the numbers that tell lambda actions apart, and reports calls to handlers whose target
 * is gone.
 */
#include "engine/core/action.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "engine/report/error_report.h"

namespace Engine::Internal {

std::uint64_t NextLambdaIdentity() {
  // Starts at 1 because Action's comparison reads 0 as "not a lambda".
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

void ReportGoneTarget(std::string_view method, const std::type_info& target) {
#ifndef NDEBUG
  ErrorReport::Error(
      fmt::format("Handler '{0}' of a destroyed '{1}' not called: unsubscribe it before its owner is gone", method,
                  ClassName(target)));
#else
  (void)method;
  (void)target;
#endif
}

}  // namespace Engine::Internal
