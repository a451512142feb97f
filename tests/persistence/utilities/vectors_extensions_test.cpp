/*
 * Checks that vectors and rotations survive the trip through their plain data records and that the
 * records have a fixed JSON form. One four-component vector feeds the conversions of each size, so
 * the smaller records show that the trailing components are dropped.
 */
#include "persistence/utilities/vectors_extensions.h"

#include <gtest/gtest.h>

#include "persistence/serialization/json_extensions.h"
#include "persistence/utilities/quaternion_extensions.h"

namespace Kivo::Testing {
namespace {

using Extensions::JsonExtensions;
using Extensions::QuaternionExtensions;
using Extensions::VectorsExtensions;

TEST(VectorsExtensionsTest, VectorsAreCopiedFieldByFieldAndStoredAsJson) {
  // These values are exact in binary, so they can be compared without a tolerance and print as
  // short decimals.
  const Engine::Vector4 vector(1.5f, -2, 0.25f, 8);
  EXPECT_EQ(VectorsExtensions::FromVector2Data(VectorsExtensions::ToVector2Data(vector)), Engine::Vector2(1.5f, -2));
  EXPECT_EQ(VectorsExtensions::FromVector3Data(VectorsExtensions::ToVector3Data(vector)),
            Engine::Vector3(1.5f, -2, 0.25f));
  EXPECT_EQ(VectorsExtensions::FromVector4Data(VectorsExtensions::ToVector4Data(vector)), vector);
  EXPECT_EQ(JsonExtensions::ToJson(VectorsExtensions::ToVector3Data(vector)), R"({"X":1.5,"Y":-2.0,"Z":0.25})");
  // Whole numbers without a fraction, -2 and 8, are accepted for float fields.
  EXPECT_EQ(JsonExtensions::FromJson<Utilities::Vector4Data>(R"({"X":1.5,"Y":-2,"Z":0.25,"W":8})"),
            VectorsExtensions::ToVector4Data(vector));
}

TEST(QuaternionExtensionsTest, TheRecordKeepsXyzwWhateverOrderTheEngineTakesThemIn) {
  const auto data = QuaternionExtensions::ToQuaternionData(Engine::IdentityRotation());
  // The identity's only non-zero component is w, so a mix-up between orders that put w first or
  // last would move the 1 to another field.
  EXPECT_EQ(data, (Utilities::QuaternionData{0, 0, 0, 1}));
  const Engine::Quaternion turned = Engine::RotationZ(90);
  const auto stored = QuaternionExtensions::ToQuaternionData(turned);
  EXPECT_FLOAT_EQ(stored.Z, turned.z);
  EXPECT_FLOAT_EQ(stored.W, turned.w);
  EXPECT_EQ(QuaternionExtensions::FromQuaternionData(stored), turned);
  EXPECT_EQ(JsonExtensions::ToJson(data), R"({"X":0.0,"Y":0.0,"Z":0.0,"W":1.0})");
}

}  // namespace
}  // namespace Kivo::Testing
