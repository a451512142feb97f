/*
 * Copies vectors component by component, with no scaling or rounding, so a vector turned into its
 * record and back keeps the same floats.
 */
#pragma once

// Engine vectors to and from the records that can be stored as JSON.
//
//   const Vector3Data stored = VectorsExtensions::ToVector3Data(transform.GetPosition());
//   transform.SetPosition(VectorsExtensions::FromVector3Data(stored));

#include "engine/math/math_types.h"
#include "persistence/utilities/vector2_data.h"
#include "persistence/utilities/vector3_data.h"
#include "persistence/utilities/vector4_data.h"

namespace Kivo::Extensions {

class VectorsExtensions {
 public:
  // The braces fill the record in the order its fields are declared, so reordering X and Y there
  // would swap the stored values without a compile error.
  static Utilities::Vector2Data ToVector2Data(const Engine::Vector2& value) { return {value.x, value.y}; }
  static Utilities::Vector3Data ToVector3Data(const Engine::Vector3& value) { return {value.x, value.y, value.z}; }
  static Utilities::Vector4Data ToVector4Data(const Engine::Vector4& value) {
    return {value.x, value.y, value.z, value.w};
  }
  // Here the values go to the engine vector with x first, unlike the quaternion conversion, which
  // must pass w first.
  static Engine::Vector2 FromVector2Data(const Utilities::Vector2Data& data) { return {data.X, data.Y}; }
  static Engine::Vector3 FromVector3Data(const Utilities::Vector3Data& data) { return {data.X, data.Y, data.Z}; }
  static Engine::Vector4 FromVector4Data(const Utilities::Vector4Data& data) {
    return {data.X, data.Y, data.Z, data.W};
  }
};

}  // namespace Kivo::Extensions
