#include "engine/core/action.h"

namespace Engine::Internal {

std::uint64_t NextLambdaIdentity() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace Engine::Internal
