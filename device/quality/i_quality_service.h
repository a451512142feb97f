#pragma once

// The device's performance settings: screen sleep timeout, target frame rate and the
// engine's quality level, applied at start-up from what is stored (the settings' values
// otherwise) and stored again by each setter.
//
//   auto quality = GetService<IQualityService>();
//   quality->SetTargetFrameRate(30);
//   quality->SetQualityLevel(QualityLevel::Low, false);   // costly changes wait

#include <cstdint>

#include "device/quality/quality_level.h"
#include "framework/services/i_service.h"

namespace Kivo::Services::Quality {

class IQualityService : public virtual IKivoService {
 public:
  virtual void SetSleepTimeout(std::int32_t sleepTimeout) = 0;
  virtual void SetTargetFrameRate(std::int32_t targetFrameRate) = 0;
  // A level beyond the engine's list is an error line, and the settings' level is used
  // instead. The level the engine then has in force is the one stored.
  virtual void SetQualityLevel(QualityLevel qualityLevel, bool applyExpensiveChanges) = 0;
};

}  // namespace Kivo::Services::Quality
