#include "device/random/random_service.h"

#include <fmt/format.h>

#include <limits>

#include "engine/os/guid.h"
#include "engine/os/random.h"
#include "framework/resources/resources_extensions.h"
#include "persistence/conversions/invariant_text.h"

namespace Kivo::Services::Random {

using Extensions::FormatInvariant;

namespace {

// A 64-bit seed from two draws of the engine's stream.
std::uint64_t SeedFromEngine() {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  const auto high = static_cast<std::uint32_t>(Engine::Random::Range(kMin, kMax));
  const auto low = static_cast<std::uint32_t>(Engine::Random::Range(kMin, kMax));
  return (static_cast<std::uint64_t>(high) << 32) | low;
}

// Splits UTF-8 text into its characters; a stray continuation byte stands alone.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (const char c : text) {
    const bool continues = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (continues && !characters.empty()) {
      characters.back() += c;
    } else {
      characters.emplace_back(1, c);
    }
  }
  return characters;
}

}  // namespace

RandomService::RandomService() : RandomService(SeedFromEngine()) {}

RandomService::RandomService(std::uint64_t seed)
    : _settings(Extensions::ResourcesExtensions::LoadSettings<RandomSettings>(_sourceSettings)),
      _random(seed),
      _alphabet(Characters(_settings->Chars)) {}

template <class... Args>
void RandomService::LogResult(fmt::format_string<Args...> format, Args&&... args) {
  if (_settings->Debug) Debug(fmt::format(format, std::forward<Args>(args)...), true);
}

std::int32_t RandomService::GetRange(std::int32_t min, std::int32_t max) {
  const auto result = static_cast<std::int32_t>(_random.Next(min, max));
  LogResult("Random result '{0}', range '{1}, {2}'", result, min, max);
  return result;
}

float RandomService::GetRange(float min, float max) {
  const float result = static_cast<float>(_random.NextDouble() * (max - min)) + min;
  LogResult("Random result '{0}', range '{1}, {2}'", FormatInvariant(result), FormatInvariant(min),
            FormatInvariant(max));
  return result;
}

double RandomService::GetRange(double min, double max) {
  const double result = (max - min) * _random.NextDouble() + min;
  LogResult("Random result '{0}', range '{1}, {2}'", FormatInvariant(result), FormatInvariant(min),
            FormatInvariant(max));
  return result;
}

float RandomService::GetRange(const Engine::Vector2& range) {
  const float result = range.x + static_cast<float>(_random.NextDouble() * (range.y - range.x));
  LogResult("Random result '{0}', range '{1}, {2}'", FormatInvariant(result), FormatInvariant(range.x),
            FormatInvariant(range.y));
  return result;
}

std::int32_t RandomService::GetRangeWithStrict(std::int32_t min, std::int32_t max) {
  // Drawn in 64 bits, so that a max of the largest int still has a next value.
  const auto result = static_cast<std::int32_t>(_random.Next(min, static_cast<std::int64_t>(max) + 1));
  LogResult("Random result '{0}', strict range '{1}, {2}'", result, min, max);
  return result;
}

bool RandomService::GetBool() {
  const bool result = GetRangeWithStrict(0, 1) == 1;
  LogResult("Random result '{0}', strict range 'TRUE, FALSE'", FormatInvariant(result));
  return result;
}

void RandomService::LogWeighted(bool result, std::int32_t drawn, const std::string& value) {
  LogResult("Random result '{0}', random <= value '{1} <= {2}'", FormatInvariant(result), drawn, value);
}

bool RandomService::GetBoolWithStrictByValue(std::int32_t value, std::int32_t min, std::int32_t max) {
  const std::int32_t drawn = GetRangeWithStrict(min, max);
  const bool result = drawn <= value;
  LogWeighted(result, drawn, std::to_string(value));
  return result;
}

bool RandomService::GetBoolWithStrictByValue(float value, std::int32_t min, std::int32_t max) {
  const std::int32_t drawn = GetRangeWithStrict(min, max);
  const bool result = static_cast<float>(drawn) <= value;
  LogWeighted(result, drawn, FormatInvariant(value));
  return result;
}

bool RandomService::GetBoolWithStrictByValue(double value, std::int32_t min, std::int32_t max) {
  const std::int32_t drawn = GetRangeWithStrict(min, max);
  const bool result = static_cast<double>(drawn) <= value;
  LogWeighted(result, drawn, FormatInvariant(value));
  return result;
}

float RandomService::GetAngle(float min, float max) { return GetRange(min, max); }

Engine::Vector2 RandomService::GetInsideUnitCircle(float radius) {
  const Engine::Vector2 unit = Engine::Random::InsideUnitCircle();
  const Engine::Vector2 result = unit * radius;
  LogResult("Random result '{0}', inside unit circle '{1}', radius '{2}'", Engine::ToString(result),
            Engine::ToString(unit), FormatInvariant(radius));
  return result;
}

Engine::Vector3 RandomService::GetInsideUnitSphere(float radius) {
  const Engine::Vector3 unit = Engine::Random::InsideUnitSphere();
  const Engine::Vector3 result = unit * radius;
  LogResult("Random result '{0}', inside unit sphere '{1}', radius '{2}'", Engine::ToString(result),
            Engine::ToString(unit), FormatInvariant(radius));
  return result;
}

std::string RandomService::GetUid() { return GetUidWithPrefix(""); }

std::string RandomService::GetUidWithPrefix(std::string_view prefix) {
  const std::string result = std::string(prefix) + Engine::Guid::NewGuid().ToString();
  LogResult("Random result '{0}'", result);
  return result;
}

std::string RandomService::GetName(std::int32_t lengthName) { return GetNameWithPrefix("", lengthName); }

std::string RandomService::GetNameWithPrefix(std::string_view prefix, std::int32_t lengthName) {
  std::string result(prefix);
  if (_alphabet.empty() && lengthName > 0) {
    Error("Random names need characters: 'Chars' of '" + _sourceSettings + "' is empty", true);
    return result;
  }
  const auto count = static_cast<std::int32_t>(_alphabet.size());
  for (std::int32_t i = 0; i < lengthName; ++i) result += _alphabet[static_cast<std::size_t>(GetRange(0, count))];
  LogResult("Random result '{0}'", result);
  return result;
}

std::string RandomService::GetNicknameFromList() {
  const auto& nicknames = _settings->Nicknames;
  if (nicknames.empty()) {
    Error("Random nicknames need a list: 'Nicknames' of '" + _sourceSettings + "' is empty", true);
    return {};
  }
  const std::string& result =
      nicknames[static_cast<std::size_t>(GetRange(0, static_cast<std::int32_t>(nicknames.size())))];
  LogResult("Random result '{0}'", result);
  return result;
}

}  // namespace Kivo::Services::Random
