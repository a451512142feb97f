#pragma once

#include <cstdint>
#include <string>

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::SaveLoad {

// Loaded from "Kivo/SaveLoadSettings".
struct SaveLoadSettings final : Engine::DataAsset, IKivoSettings {
  bool Debug = false;
  // The preferences key of the stored record.
  std::string PrefsKey = "ProgressData";
  // Whether the automatic saves start switched on.
  bool IsAutoSave = true;
  // Seconds between two automatic saves; read again before every wait.
  std::uint32_t AutoSaveTimer = 30;

  ENGINE_FIELDS(Debug, PrefsKey, IsAutoSave, AutoSaveTimer)
};

}  // namespace Kivo::Services::SaveLoad
