// GZip and the compressed envelope around a record: any bytes either give a record or
// a GzipError / JsonError; a record that was read serializes and reads back the same;
// and any bytes compress and decompress to themselves.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "fuzz/fuzz_support.h"
#include "persistence/serialization/compressed_extensions.h"
#include "persistence/serialization/gzip.h"
#include "persistence/serialization/json_extensions.h"

namespace {

using namespace Kivo::Extensions;

ENGINE_ENUM(FuzzSkillId, int, None = 0, Skill1 = 1, Skill2 = 2)

struct FuzzSkillData {
  FuzzSkillId SkillId = FuzzSkillId::None;
  int Level = 0;
  ENGINE_FIELDS(SkillId, Level)
};

struct FuzzProgressData {
  std::int64_t PlayTimeSec = 0;
  double Bomb = 0;
  std::string Name;
  std::vector<FuzzSkillData> Skills;
  ENGINE_FIELDS(PlayTimeSec, Bomb, Name, Skills)
};

void CheckEnvelope(std::span<const std::uint8_t> bytes) {
  FuzzProgressData read;
  try {
    read = CompressedExtensions::ToDeserializeCompressed<FuzzProgressData>(bytes);
  } catch (const GzipError&) {
    return;
  } catch (const Engine::JsonError&) {
    return;
  }
  const auto again = CompressedExtensions::ToDeserializeCompressed<FuzzProgressData>(
      CompressedExtensions::ToSerializeCompressed(read));
  if (Engine::ToJsonValue(again) != Engine::ToJsonValue(read)) Kivo::Fuzzing::Violated();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  CheckEnvelope(bytes);
  // The same bytes as the content of a well-formed member: the envelope reader's CBOR path.
  CheckEnvelope(GzipCompress(bytes));
  try {
    GzipDecompress(bytes, 1 << 20);
  } catch (const GzipError&) {
  }
  if (GzipDecompress(GzipCompress(bytes)) != std::vector<std::uint8_t>(bytes.begin(), bytes.end())) {
    Kivo::Fuzzing::Violated();
  }
  return 0;
}
