/*
 * Checks that two record types with the same unqualified name cannot both be registered: the
 * second is refused with one error line that names both, and the name goes on creating the first.
 */
#include "engine/resources/data_asset_types.h"

#include <gtest/gtest.h>

#include "engine/console/capture_sink.h"
#include "engine/core/fields.h"

namespace Engine::Testing {
namespace {

namespace Shop {
struct PriceRecord final : DataAsset {
  int Price = 0;
  ENGINE_FIELDS(Price)
};
}  // namespace Shop

namespace Legacy {
struct PriceRecord final : DataAsset {
  std::string Label;
  ENGINE_FIELDS(Label)
};
}  // namespace Legacy

// The macro stands at namespace scope, so the name is already taken when the test body runs.
ENGINE_DATA_ASSET(Shop::PriceRecord)

TEST(DataAssetTypesTest, ASecondRecordOfTheSameNameIsRefusedAndTheFirstStays) {
  auto console = CaptureSink::Install();
  EXPECT_FALSE(DataAssetTypes::Register<Legacy::PriceRecord>());
  const auto errors = console->Lines(LogChannel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Data asset type 'PriceRecord' is registered twice: '"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("Shop::PriceRecord' keeps it, '"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("Legacy::PriceRecord' is refused"), std::string::npos) << errors[0];

  const auto record = DataAssetTypes::Create("PriceRecord", Json::parse(R"({"Price": 7})"));
  // The cast tells the two types apart, since they share the name that Create is given.
  ASSERT_NE(std::dynamic_pointer_cast<Shop::PriceRecord>(record), nullptr);
  EXPECT_EQ(std::static_pointer_cast<Shop::PriceRecord>(record)->Price, 7);
}

}  // namespace
}  // namespace Engine::Testing
