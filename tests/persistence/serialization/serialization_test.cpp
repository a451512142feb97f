/*
 * Checks the stored form of records in two layers: plain JSON text, and a gzip stream around a
 * CBOR envelope that names the type. Records are written and compared as exact text, or read back
 * and compared through their defaulted operator==. The other tests feed in damaged, oversized or
 * mismatched input and fix which error the caller has to catch: GzipError when the stream cannot
 * be unpacked within its limit, JsonError when it unpacks but the content does not fit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "persistence/serialization/compressed_extensions.h"
#include "persistence/serialization/json_extensions.h"

namespace Kivo::Testing {
namespace {

using Kivo::Extensions::CompressedExtensions;
using Kivo::Extensions::JsonExtensions;

ENGINE_ENUM(SkillId, int, None = 0, Skill1 = 1, Skill2 = 2, Skill3 = 3)

struct SkillData {
  // The member hides the enum of the same name inside this struct, so the type has to be written
  // with its namespace.
  Testing::SkillId SkillId = Testing::SkillId::None;
  int Level = 0;
  ENGINE_FIELDS(SkillId, Level)
  friend bool operator==(const SkillData&, const SkillData&) = default;
};

struct ProgressData {
  std::int64_t PlayTimeSec = 0;
  double Bomb = 0;
  std::vector<SkillData> Skills;
  ENGINE_FIELDS(PlayTimeSec, Bomb, Skills)
  friend bool operator==(const ProgressData&, const ProgressData&) = default;
};

struct Other {
  int X = 0;
  ENGINE_FIELDS(X)
};

TEST(JsonExtensionsTest, WritesCompactJsonOfFieldsInOrderWithEnumsAsNumbers) {
  const ProgressData progress{125, 1e21, {{SkillId::Skill3, 4}}};
  EXPECT_EQ(JsonExtensions::ToJson(progress), R"({"PlayTimeSec":125,"Bomb":1e+21,"Skills":[{"SkillId":3,"Level":4}]})");
  // A zero double keeps its fraction and is written 0.0, while the integer zero is written 0.
  EXPECT_EQ(JsonExtensions::ToJson(ProgressData{}), R"({"PlayTimeSec":0,"Bomb":0.0,"Skills":[]})");
}

TEST(JsonExtensionsTest, RoundTripsAndReadsLeniently) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it would come back as ...992 if
  // integers passed through one. 0.1 + 0.2 needs 17 significant digits to read back as the same
  // double.
  const ProgressData progress{9007199254740993, 0.1 + 0.2, {{SkillId::Skill1, 1}, {SkillId::Skill2, 30}}};
  EXPECT_EQ(JsonExtensions::FromJson<ProgressData>(JsonExtensions::ToJson(progress)), progress);

  // Absent fields keep their defaults, the unknown "Extra" is skipped whatever it nests, and the
  // integer 5 is accepted for a double.
  const auto partial = JsonExtensions::FromJson<ProgressData>(R"({"Bomb": 5, "Extra": {"deep": [1]}})");
  EXPECT_EQ(partial, (ProgressData{0, 5, {}}));
  EXPECT_DOUBLE_EQ(JsonExtensions::FromJson<ProgressData>(R"({"Bomb": 2.5E3})").Bomb, 2500);
}

TEST(JsonExtensionsTest, TextThatIsNotJsonReachesTheCaller) {
  EXPECT_THROW(JsonExtensions::FromJson<ProgressData>("not json"), Engine::JsonError);
  EXPECT_THROW(JsonExtensions::FromJson<ProgressData>(R"({"Bomb": "lots"})"), Engine::JsonError);
}

TEST(JsonExtensionsTest, ABalanceThatIsNoFiniteNumberStillReadsBack) {
  // JSON has no spelling for infinity or NaN, so these values cannot round trip: the infinities
  // come back as the largest and lowest finite doubles, NaN as 0. The fields around them must
  // survive unchanged.
  const struct {
    double Bomb;
    double ReadBack;
  } cases[] = {{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max()},
               {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::lowest()},
               {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& test : cases) {
    const std::string text = JsonExtensions::ToJson(ProgressData{60, test.Bomb, {{SkillId::Skill1, 2}}});
    const auto read = JsonExtensions::FromJson<ProgressData>(text);
    EXPECT_EQ(read, (ProgressData{60, test.ReadBack, {{SkillId::Skill1, 2}}})) << text;
  }
  // Records written before infinities were clamped carry null, and read too.
  EXPECT_EQ(JsonExtensions::FromJson<ProgressData>(R"({"PlayTimeSec":5,"Bomb":null,"Skills":[]})"),
            (ProgressData{5, 0, {}}));
}

TEST(JsonExtensionsTest, StoredTextIsReadUnderTheReadersLimits) {
  // A recursive parser without a depth limit could run out of stack on 100,000 nested arrays; this
  // has to end in an exception the caller can catch.
  const std::string deep = R"({"Skills":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_THROW(JsonExtensions::FromJson<ProgressData>(deep), Engine::JsonError);
  EXPECT_THROW(JsonExtensions::FromJson<ProgressData>(std::string(Engine::kJsonMaxBytes + 1, ' ')), Engine::JsonError);
}

TEST(JsonExtensionsTest, IsValidJsonIsOnlyAPlausibilityTest) {
  // The result cannot come from parsing: "{not json}" passes, so true does not promise that
  // FromJson succeeds, and a valid array is turned down.
  EXPECT_FALSE(JsonExtensions::IsValidJson("{}"));
  EXPECT_FALSE(JsonExtensions::IsValidJson(""));
  EXPECT_TRUE(JsonExtensions::IsValidJson("{ }"));
  EXPECT_TRUE(JsonExtensions::IsValidJson("{not json}"));
  EXPECT_FALSE(JsonExtensions::IsValidJson("[1, 2]"));
}

TEST(CompressedExtensionsTest, RoundTripsThroughOneGzipMember) {
  const ProgressData progress{60, 1234.5, {{SkillId::Skill2, 3}}};
  const auto bytes = CompressedExtensions::ToSerializeCompressed(progress);
  // A gzip member has a 10-byte header and an 8-byte trailer, so 18 is the least possible size.
  // The assertion also stops the test before it indexes into a shorter vector.
  ASSERT_GE(bytes.size(), 18u);
  EXPECT_EQ(bytes[0], 0x1F);
  EXPECT_EQ(bytes[1], 0x8B);
  EXPECT_EQ(bytes[2], 8) << "deflate";
  EXPECT_EQ(CompressedExtensions::ToDeserializeCompressed<ProgressData>(bytes), progress);
}

TEST(CompressedExtensionsTest, RejectsBytesThatDoNotHoldTheType) {
  // This stream is intact and unpacks, so the mismatch shows only in its content and is a
  // JsonError, not a GzipError.
  const auto bytes = CompressedExtensions::ToSerializeCompressed(Other{3});
  EXPECT_THROW(CompressedExtensions::ToDeserializeCompressed<ProgressData>(bytes), Engine::JsonError);
  const std::vector<std::uint8_t> garbage{1, 2, 3, 4};
  EXPECT_THROW(CompressedExtensions::ToDeserializeCompressed<ProgressData>(garbage), Kivo::Extensions::GzipError);
  auto truncated = CompressedExtensions::ToSerializeCompressed(ProgressData{});
  // Half the stream still starts with a valid gzip header, so the damage is found only while
  // unpacking.
  truncated.resize(truncated.size() / 2);
  EXPECT_THROW(CompressedExtensions::ToDeserializeCompressed<ProgressData>(truncated), Kivo::Extensions::GzipError);
}

TEST(CompressedExtensionsTest, DamagedOrHostileContentIsAnErrorNotACrash) {
  using Kivo::Extensions::GzipCompress;
  using Kivo::Extensions::GzipError;
  // A small member that unpacks to more than any record may take.
  const std::vector<std::uint8_t> zeros(Engine::kJsonMaxBytes + 1, 0);
  const auto bomb = GzipCompress(zeros);
  // A limit on the compressed size would let this input through, so the limit has to act on the
  // unpacked bytes.
  ASSERT_LT(bomb.size(), 64u * 1024u);
  EXPECT_THROW(CompressedExtensions::ToDeserializeCompressed<ProgressData>(bomb), GzipError);

  // Each payload is wrapped in valid gzip, so unpacking succeeds and the decoder must report the
  // fault. In CBOR 0x81 opens an array of one item, so the first payload nests 100,000 deep
  // without reaching a value.
  const struct {
    const char* Name;
    std::vector<std::uint8_t> Cbor;
  } envelopes[] = {
      {"nested arrays without end", std::vector<std::uint8_t>(100000, 0x81)},
      {"a type name that is a number", Engine::Json::to_cbor(Engine::Json{{"$type", 5}, {"value", {}}})},
      {"no type name", Engine::Json::to_cbor(Engine::Json{{"value", {}}})},
      {"not CBOR", {0xFF, 0xFF}},
  };
  for (const auto& envelope : envelopes) {
    EXPECT_THROW(CompressedExtensions::ToDeserializeCompressed<ProgressData>(GzipCompress(envelope.Cbor)),
                 Engine::JsonError)
        << envelope.Name;
  }
}

}  // namespace
}  // namespace Kivo::Testing
