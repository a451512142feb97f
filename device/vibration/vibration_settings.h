/*
 * Configuration of the vibration service: the stored switch's key and default, and a duration for
 * each strength.
 */
#pragma once

#include <string>
#include <vector>

#include "device/vibration/vibration_data.h"
#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::Vibration {

struct VibrationSettings final : Engine::DataAsset, IKivoSettings {
  bool Debug = false;
  // The whole key of the stored on/off switch.
  std::string PrefsKey = "VibrationSettings";
  // Whether vibration is on while nothing is stored.
  bool IsEnableDefault = true;
  // VibrationService searches this list by Type, so Hard gives 500 ms wherever its entry stands,
  // and a strength whose entry is removed gets 0. The namespace before the type is needed because
  // the member of the same name hides it.
  std::vector<Vibration::VibrationData> VibrationData = {{VibrationType::VerySoft, 50},
                                                         {VibrationType::Soft, 100},
                                                         {VibrationType::Medium, 250},
                                                         {VibrationType::Hard, 500},
                                                         {VibrationType::VeryHard, 1000}};
  ENGINE_FIELDS(Debug, PrefsKey, IsEnableDefault, VibrationData)
};

}  // namespace Kivo::Services::Vibration
