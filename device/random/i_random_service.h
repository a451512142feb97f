#pragma once

// Random numbers, points, coin flips, identifiers and names. Every result is written as
// a debug line with what it was drawn from, so a run's random decisions can be followed.
//
//   auto random = GetService<IRandomService>();
//   const int lane = random->GetRange(0, 3);                         // 0, 1 or 2
//   if (random->GetBoolWithStrictByValue(25, 1, 100)) { ... }         // a 25 % chance
//   const std::string name = random->GetNameWithPrefix("Guest", 4);   // "GuestQ7xa"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/math_types.h"
#include "framework/services/i_service.h"

namespace Kivo::Services::Random {

class IRandomService : public virtual IKivoService {
 public:
  // In [min, max): max itself is never drawn; min when the range is empty.
  virtual std::int32_t GetRange(std::int32_t min, std::int32_t max) = 0;
  virtual float GetRange(float min, float max) = 0;
  virtual double GetRange(double min, double max) = 0;
  // In [range.x, range.y).
  virtual float GetRange(const Engine::Vector2& range) = 0;
  // In [min, max]: both ends can be drawn.
  virtual std::int32_t GetRangeWithStrict(std::int32_t min, std::int32_t max) = 0;
  virtual bool GetBool() = 0;
  // True when a strict draw from [min, max] is at most `value`: with 1 and 100 an
  // integer `value` is the chance in percent.
  virtual bool GetBoolWithStrictByValue(std::int32_t value, std::int32_t min, std::int32_t max) = 0;
  virtual bool GetBoolWithStrictByValue(float value, std::int32_t min, std::int32_t max) = 0;
  virtual bool GetBoolWithStrictByValue(double value, std::int32_t min, std::int32_t max) = 0;
  virtual float GetAngle(float min, float max) = 0;
  virtual Engine::Vector2 GetInsideUnitCircle(float radius) = 0;
  virtual Engine::Vector3 GetInsideUnitSphere(float radius) = 0;
  // A new version-4 identifier, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
  virtual std::string GetUid() = 0;
  virtual std::string GetUidWithPrefix(std::string_view prefix) = 0;
  // `lengthName` characters of the settings' alphabet.
  virtual std::string GetName(std::int32_t lengthName) = 0;
  virtual std::string GetNameWithPrefix(std::string_view prefix, std::int32_t lengthName) = 0;
  virtual std::string GetNicknameFromList() = 0;
};

}  // namespace Kivo::Services::Random
