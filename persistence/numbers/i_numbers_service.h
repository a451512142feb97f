#pragma once

#include <string>

#include "framework/services/i_service.h"

namespace Kivo::Services::Numbers {

class INumbersService : public virtual IKivoService {
 public:
  // Short display text of a count or balance in the current culture: "999", "12.3",
  // "1.50K", "2.00aa".
  virtual std::string GetFormat(double value) const = 0;
};

}  // namespace Kivo::Services::Numbers
