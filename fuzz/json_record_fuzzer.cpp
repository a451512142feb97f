// Reads records of every field kind from JSON text, the way settings, data assets and
// stored progress are read: whole, and field by field as settings records are. Text the
// reader refuses is a JsonError; anything else that escapes is a finding. What was read
// is written and read again and must not change.

#include <cstdint>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/math/color.h"
#include "engine/math/math_types.h"
#include "engine/serialization/field_by_field.h"
#include "fuzz/fuzz_support.h"
#include "persistence/serialization/json_extensions.h"

namespace {

ENGINE_ENUM(FuzzKind, int, None = 0, Small = 1, Large = 1000, Negative = -5)
ENGINE_ENUM(FuzzByte, std::uint8_t, Low = 0, High = 255)

struct FuzzSkill {
  FuzzKind Kind = FuzzKind::None;
  int Level = 0;
  ENGINE_FIELDS(Kind, Level)
};

struct FuzzRecord {
  bool Flag = false;
  std::int32_t Count = 0;
  std::int64_t PlayTimeSec = 0;
  std::uint8_t Small = 0;
  std::uint64_t Unsigned = 0;
  float Ratio = 0;
  double Bomb = 0;
  std::string Name;
  FuzzKind Kind = FuzzKind::None;
  FuzzByte Byte = FuzzByte::Low;
  std::vector<FuzzSkill> Skills;
  std::vector<std::vector<double>> Table;
  std::optional<int> Maybe;
  FuzzSkill Nested;
  Engine::Vector2 Offset{0.0f};
  Engine::Vector3 Position{0.0f};
  Engine::Color Tint;
  Engine::Quaternion Turn = Engine::IdentityRotation();
  ENGINE_FIELDS(Flag, Count, PlayTimeSec, Small, Unsigned, Ratio, Bomb, Name, Kind, Byte, Skills, Table, Maybe, Nested,
                Offset, Position, Tint, Turn)
};

// Field by field: whatever the members, a record comes out, or JsonError past the faults
// a record may have; what came out reads back whole without a fault.
void CheckFieldByField(std::string_view text) {
  FuzzRecord record;
  try {
    Engine::ReadFieldByField(Engine::ParseJson(text), record);
  } catch (const Engine::JsonError&) {
    return;
  }
  const Engine::Json written = Engine::ToJsonValue(record);
  FuzzRecord again;
  if (!Engine::ReadFieldByField(written, again).empty()) Kivo::Fuzzing::Violated();
  if (Engine::ToJsonValue(again) != written) Kivo::Fuzzing::Violated();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Kivo::Extensions::JsonExtensions;
  CheckFieldByField(Kivo::Fuzzing::AsText(data, size));
  FuzzRecord record;
  try {
    record = JsonExtensions::FromJson<FuzzRecord>(Kivo::Fuzzing::AsText(data, size));
  } catch (const Engine::JsonError&) {
    return 0;
  }
  const std::string written = JsonExtensions::ToJson(record);
  const std::string again = JsonExtensions::ToJson(JsonExtensions::FromJson<FuzzRecord>(written));
  if (again != written) Kivo::Fuzzing::Violated();
  return 0;
}
