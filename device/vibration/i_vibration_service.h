#pragma once

// Makes the phone vibrate for one of five strengths, each lasting its configured time,
// and stops a running vibration. Whether vibration is allowed at all is the stored
// switch read at start-up; off Android only the debug lines are written.
//
//   GetService<IVibrationService>()->Vibrate(VibrationType::Medium);   // 250 ms by default

#include "device/vibration/vibration_type.h"
#include "framework/services/i_service.h"

namespace Kivo::Services::Vibration {

class IVibrationService : public virtual IKivoService {
 public:
  virtual void Vibrate(VibrationType type) = 0;
  virtual void Cancel() = 0;
};

}  // namespace Kivo::Services::Vibration
