/*
 * Checks that one call puts replaced global services back to their defaults and releases the
 * replacements.
 */
#include "engine/core/replaceable_doors.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/os/recording_url_opener.h"
#include "engine/os/url_opener.h"
#include "engine/render/null_graphics.h"

namespace Engine::Testing {
namespace {

TEST(ReplaceableDoorsTest, ResettingAllPutsEveryReplacedDoorBackToItsDefault) {
  auto opener = std::make_shared<RecordingUrlOpener>();
  auto graphics = std::make_shared<NullGraphics>();
  UrlOpener::SetCurrent(opener);
  IGraphics::SetCurrent(graphics);
  ASSERT_EQ(&UrlOpener::Current(), opener.get());
  ASSERT_EQ(IGraphics::Current(), graphics.get());

  ReplaceableDoors::ResetAll();
  EXPECT_NE(&UrlOpener::Current(), opener.get());
  // The default here is no graphics at all, whereas the opener falls back to another object.
  EXPECT_EQ(IGraphics::Current(), nullptr);
  // A count of 1 means the test holds the last reference.
  EXPECT_EQ(opener.use_count(), 1) << "the doors let go of what replaced them";
  EXPECT_EQ(graphics.use_count(), 1);
}

}  // namespace
}  // namespace Engine::Testing
