#pragma once

// Counts and balances as short text. Below one thousand a number keeps at most two
// decimals (fewer as it grows); from one thousand up it is divided by one thousand until
// it is smaller and given the suffix of that power: K, M, B, T, then aa, ab, ... zz.
//
//   numbers.GetFormat(123.4);    // "123"
//   numbers.GetFormat(999999);   // "1,000.00K" in en-US: no rounding before dividing
//   numbers.GetFormat(2.5e15);   // "2.50aa"
//
// Digits follow the device's current culture. Infinity is "∞" (with its sign), a value
// that is not a number "0.00". Costs no more than one allocation, for the text itself.

#include <memory>
#include <string>
#include <vector>

#include "framework/services/service_base.h"
#include "persistence/numbers/i_numbers_service.h"
#include "persistence/numbers/numbers_settings.h"

namespace Kivo::Services::Numbers {

class NumbersService final : public ServiceBase, public INumbersService {
 public:
  NumbersService();

  std::string GetFormat(double value) const override;

 protected:
  void Init() override;

 private:
  void CreateNameList();

  const std::string _sourceSettings = "Kivo/NumbersSettings";
  std::shared_ptr<const NumbersSettings> _settings;
  // Entry i is the suffix of 1000^i.
  std::vector<std::string> _names;
};

}  // namespace Kivo::Services::Numbers
