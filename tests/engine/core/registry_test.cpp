/*
 * Checks that a name registry keeps the first entry of a name, returns null for later ones and
 * reports each refusal with both type names.
 */
#include "engine/core/registry.h"

#include <gtest/gtest.h>

#include "engine/console/capture_sink.h"

namespace Engine::Testing {
namespace {

TEST(RegistryTest, TheFirstEntryOfANameStaysAndEveryLaterOneIsRefused) {
  auto console = CaptureSink::Install();
  Registry<int> registry("Widget type");
  ASSERT_NE(registry.Add("Dial", "Ui::Dial", 1), nullptr);
  EXPECT_EQ(registry.Add("Dial", "Legacy::Dial", 2), nullptr);
  // Repeating the very same type name is refused too, and the value stays 1.
  EXPECT_EQ(registry.Add("Dial", "Ui::Dial", 3), nullptr);
  ASSERT_NE(registry.Add("Knob", "Ui::Knob", 4), nullptr);

  EXPECT_EQ(*registry.Find("Dial"), 1);
  EXPECT_EQ(*registry.Find("Knob"), 4);
  // Lookup is case sensitive.
  EXPECT_EQ(registry.Find("dial"), nullptr);
  EXPECT_EQ(registry.Count(), 2u);
  EXPECT_EQ(console->Lines(LogChannel::Error),
            (std::vector<std::string>{
                "Widget type 'Dial' is registered twice: 'Ui::Dial' keeps it, 'Legacy::Dial' is refused",
                "Widget type 'Dial' is registered twice: 'Ui::Dial' keeps it, 'Ui::Dial' is refused"}));
}

}  // namespace
}  // namespace Engine::Testing
