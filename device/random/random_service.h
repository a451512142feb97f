#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/random/i_random_service.h"
#include "device/random/random_generator.h"
#include "device/random/random_settings.h"
#include "framework/services/service_base.h"

namespace Kivo::Services::Random {

class RandomService final : public ServiceBase, public IRandomService {
 public:
  // Seeded from the engine's random stream: different in every run, the same in runs
  // started with the same --seed.
  RandomService();
  explicit RandomService(std::uint64_t seed);

  std::int32_t GetRange(std::int32_t min, std::int32_t max) override;
  float GetRange(float min, float max) override;
  double GetRange(double min, double max) override;
  float GetRange(const Engine::Vector2& range) override;
  std::int32_t GetRangeWithStrict(std::int32_t min, std::int32_t max) override;
  bool GetBool() override;
  bool GetBoolWithStrictByValue(std::int32_t value, std::int32_t min, std::int32_t max) override;
  bool GetBoolWithStrictByValue(float value, std::int32_t min, std::int32_t max) override;
  bool GetBoolWithStrictByValue(double value, std::int32_t min, std::int32_t max) override;
  float GetAngle(float min, float max) override;
  Engine::Vector2 GetInsideUnitCircle(float radius) override;
  Engine::Vector3 GetInsideUnitSphere(float radius) override;
  std::string GetUid() override;
  std::string GetUidWithPrefix(std::string_view prefix) override;
  std::string GetName(std::int32_t lengthName) override;
  std::string GetNameWithPrefix(std::string_view prefix, std::int32_t lengthName) override;
  std::string GetNicknameFromList() override;

 private:
  // The debug line, formatted only when it is written.
  template <class... Args>
  void LogResult(fmt::format_string<Args...> format, Args&&... args);
  void LogWeighted(bool result, std::int32_t drawn, const std::string& value);

  const std::string _sourceSettings = "Kivo/RandomSettings";
  const std::shared_ptr<const RandomSettings> _settings;
  RandomGenerator _random;
  // The characters of Chars, each a whole UTF-8 sequence.
  std::vector<std::string> _alphabet;
};

}  // namespace Kivo::Services::Random
