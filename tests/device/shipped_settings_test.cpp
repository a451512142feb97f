/*
 * Loads five settings assets from the project's own resources and compares them, serialized to
 * JSON, with default-constructed records. The resources are copied before the application starts,
 * so the loads find them. A last look at the captured log proves that the loads reported nothing.
 */
#include <gtest/gtest.h>

#include "device/random/random_settings.h"
#include "device/social/social_settings.h"
#include "device/stubs/engine_gaming_settings.h"
#include "device/stubs/notification_settings.h"
#include "device/stubs/web_gl_settings.h"
#include "engine/resources/resources.h"
#include "persistence/serialization/json_extensions.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {
namespace {

using Extensions::JsonExtensions;

class ShippedSettingsTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    CopyProjectResources("Kivo");
    StartApplication();
  }

  // The shipped asset holds every field, each with the record's default.
  template <class TSettings>
  void ExpectDefaults(std::string_view path) {
    const auto shipped = Engine::Resources::Load<TSettings>(path);
    // A failed ASSERT leaves only this helper, so the test still goes on to the next asset.
    ASSERT_NE(shipped, nullptr) << path;
    // Comparing the JSON forms needs no equality operator on the records.
    EXPECT_EQ(JsonExtensions::ToJson(*shipped), JsonExtensions::ToJson(TSettings{})) << path;
  }
};

TEST_F(ShippedSettingsTest, TheDeviceServicesShipWithTheirDefaults) {
  ExpectDefaults<Services::Social::SocialSettings>("Kivo/SocialSettings");
  ExpectDefaults<Services::Random::RandomSettings>("Kivo/RandomSettings");
  ExpectDefaults<Services::Notification::NotificationSettings>("Kivo/NotificationSettings");
  ExpectDefaults<Services::WebGL::WebGLSettings>("Kivo/WebGLSettings");
  ExpectDefaults<Services::EngineGaming::EngineGamingSettings>("Kivo/EngineGamingSettings");
  // A load that complained yet fell back to defaults would pass the comparisons but leave a line
  // here.
  EXPECT_TRUE(Captured().Lines().empty());
}

}  // namespace
}  // namespace Kivo::Testing
