/*
 * Pins animator hashes to the CRC-32 of the name, case included; an enum member hashes through its
 * name, so renaming it changes the hash.
 */
#include "persistence/utilities/animations_extensions.h"

#include <gtest/gtest.h>

namespace Kivo::Testing {
namespace {

using Extensions::AnimationsExtensions;

ENGINE_ENUM(PlayerMove, int, Idle = 0, Throw = 1)

TEST(AnimationsExtensionsTest, NamesHashToTheirCrc32AndMembersHashLikeTheirNames) {
  // The checksum is above the largest int32, so the expected hash is negative.
  EXPECT_EQ(AnimationsExtensions::ToAnimatorHash("123456789"), static_cast<std::int32_t>(0xCBF43926u));
  EXPECT_EQ(AnimationsExtensions::ToAnimatorHash(""), 0);
  EXPECT_EQ(AnimationsExtensions::ToAnimatorHash(PlayerMove::Throw), AnimationsExtensions::ToAnimatorHash("Throw"));
  EXPECT_NE(AnimationsExtensions::ToAnimatorHash("Throw"), AnimationsExtensions::ToAnimatorHash("throw"));
}

}  // namespace
}  // namespace Kivo::Testing
