#pragma once

#include <memory>

#include "framework/services/i_service.h"
#include "persistence/save_load/save_type.h"

namespace Kivo::Services::SaveLoad {

// The progress service as the container sees it: it is handed every service of a scope
// after the scope's initialisation and keeps those that write part of the progress.
class ISaveLoadService : public virtual IKivoService {
 public:
  virtual void AddToSavedList(const std::shared_ptr<IService>& saveable) = 0;
  virtual void RemoveFromSavedList(const std::shared_ptr<IService>& saveable) = 0;
  virtual void SaveProgress(SaveType saveType) = 0;
  virtual void SetAutoSave(bool isAutoSave) = 0;
  virtual void ClearSaveProgress() = 0;
};

}  // namespace Kivo::Services::SaveLoad
