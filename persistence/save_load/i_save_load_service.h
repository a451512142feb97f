#pragma once

#include "framework/services/i_saved_list.h"
#include "framework/services/i_service.h"
#include "persistence/save_load/save_type.h"

namespace Kivo::Services::SaveLoad {

// The progress service. The container hands it every service of a scope through its
// saved list (ISavedList).
class ISaveLoadService : public virtual IKivoService, public ISavedList {
 public:
  virtual void SaveProgress(SaveType saveType) = 0;
  virtual void SetAutoSave(bool isAutoSave) = 0;
  virtual void ClearSaveProgress() = 0;
};

}  // namespace Kivo::Services::SaveLoad
