#include "persistence/numbers/numbers_extensions.h"

#include <algorithm>
#include <cmath>

#include "framework/services/service_lookup.h"
#include "persistence/numbers/i_numbers_service.h"

namespace Kivo::Extensions {

std::string NumbersExtensions::GetFormat(double num) {
  const auto numbers = Services::ServiceLookup::Get<Services::Numbers::INumbersService>();
  return numbers ? numbers->GetFormat(num) : std::string();
}

double NumbersExtensions::ToRound(double num, int digits) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  // From 1e16 on a double has no decimals left to round.
  if (!(std::fabs(num) < 1e16)) return num;
  const double power = kPowersOfTen[std::clamp(digits, 0, 15)];
  // The default rounding mode sends a half to the even neighbour.
  return std::nearbyint(num * power) / power;
}

}  // namespace Kivo::Extensions
