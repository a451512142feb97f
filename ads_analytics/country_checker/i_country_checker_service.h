#pragma once

// The country of the device's public IP address, asked once at start-up, matched
// against the configured target list or a list of the caller's. Both answers are false
// when the country could not be found out.
//
//   if (GetService<ICountryCheckerService>()->IsTargetMatch()) ShowRegionalOffer();

#include <string>
#include <vector>

#include "framework/services/i_service.h"

namespace Kivo::Services::CountryChecker {

class ICountryCheckerService : public virtual IKivoService {
 public:
  // Whole strings, compared exactly (case-sensitive).
  virtual bool IsTargetMatch() const = 0;
  virtual bool IsListMatch(const std::vector<std::string>& targetList) const = 0;
};

}  // namespace Kivo::Services::CountryChecker
