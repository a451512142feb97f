#include "engine/resources/asset.h"

#include "engine/serialization/quoted_input.h"

namespace Engine {

std::string FileNote(const std::filesystem::path& file) {
  if (file.empty()) return {};
  return " (file " + CutInput(file.string(), 2 * kQuotedInputLimit) + ")";
}

}  // namespace Engine
