/*
 * Builds a new list of the starting quality levels, weakest first.
 */
#include "engine/os/quality_level_settings.h"

namespace Engine {

std::vector<QualityLevelSettings> DefaultQualityLevels() {
  // kDefaultQualityLevel is the index 2, so Medium has to stay third.
  return {{"VeryLow", 0, TextureFiltering::Nearest}, {"Low", 0, TextureFiltering::Linear},
          {"Medium", 1, TextureFiltering::Linear},   {"High", 1, TextureFiltering::Linear},
          {"VeryHigh", 1, TextureFiltering::Linear}, {"Ultra", 1, TextureFiltering::Linear}};
}

}  // namespace Engine
