#pragma once

// Engine rotations to and from the record that can be stored as JSON.

#include "engine/math/math_types.h"
#include "persistence/utilities/quaternion_data.h"

namespace Kivo::Extensions {

class QuaternionExtensions {
 public:
  static Utilities::QuaternionData ToQuaternionData(const Engine::Quaternion& value) {
    return {value.x, value.y, value.z, value.w};
  }
  // glm takes w first.
  static Engine::Quaternion FromQuaternionData(const Utilities::QuaternionData& data) {
    return Engine::Quaternion(data.W, data.X, data.Y, data.Z);
  }
};

}  // namespace Kivo::Extensions
