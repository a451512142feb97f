#pragma once

// The progress service. ISaveLoadService<> is what every progress service offers; the
// container hands it every service of a scope through its saved list (ISavedList).
// ISaveLoadService<TProgressData> adds the record itself; game services look it up
// under that interface:
//
//   _saveLoad = GetService<ISaveLoadService<ProgressData>>();
//   _bomb = _saveLoad->GetProgressData().Bomb;

#include "framework/services/i_saved_list.h"
#include "framework/services/i_service.h"
#include "persistence/save_load/save_type.h"

namespace Kivo::Services::SaveLoad {

template <class TProgressData = void>
class ISaveLoadService;

template <>
class ISaveLoadService<void> : public virtual IKivoService, public ISavedList {
 public:
  virtual void SaveProgress(SaveType saveType) = 0;
  virtual void SetAutoSave(bool isAutoSave) = 0;
  // Deletes every key of the preferences store; the record in memory stays.
  virtual void ClearSaveProgress() = 0;
};

template <class TProgressData>
class ISaveLoadService : public virtual ISaveLoadService<> {
 public:
  // A copy of the record in memory.
  virtual TProgressData GetProgressData() const = 0;
};

}  // namespace Kivo::Services::SaveLoad
