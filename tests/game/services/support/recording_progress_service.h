#pragma once

// A progress service that holds the record in memory: the services read it in Init as
// from the store, and each save runs the writers into it and notes the save's reason.

#include <memory>
#include <vector>

#include "framework/services/service_base.h"
#include "game/progress/progress_data.h"
#include "persistence/save_load/i_save_load_service.h"
#include "persistence/save_load/i_saved_progress.h"

namespace App::Testing {

class RecordingProgressService final
    : public Kivo::Services::ServiceBase,
      public Kivo::Services::SaveLoad::ISaveLoadService<Scripts::Progress::ProgressData> {
 public:
  using ProgressData = Scripts::Progress::ProgressData;
  using SaveType = Kivo::Services::SaveLoad::SaveType;

  explicit RecordingProgressService(ProgressData stored = {}) : Stored(std::move(stored)) {}

  ProgressData GetProgressData() const override { return Stored; }
  void AddToSavedList(const std::shared_ptr<Kivo::Services::IService>& service) override {
    if (auto writer = std::dynamic_pointer_cast<Kivo::Services::SaveLoad::ISavedProgress<ProgressData>>(service)) {
      _writers.push_back(std::move(writer));
    }
  }
  void RemoveFromSavedList(const std::shared_ptr<Kivo::Services::IService>& service) override {
    auto writer = std::dynamic_pointer_cast<Kivo::Services::SaveLoad::ISavedProgress<ProgressData>>(service);
    std::erase(_writers, writer);
  }
  void SaveProgress(SaveType saveType) override {
    for (const auto& writer : _writers) writer->UpdateProgress(Stored);
    Saves.push_back(saveType);
  }
  void SetAutoSave(bool) override {}
  void ClearSaveProgress() override {}

  ProgressData Stored;
  std::vector<SaveType> Saves;

 private:
  std::vector<std::shared_ptr<Kivo::Services::SaveLoad::ISavedProgress<ProgressData>>> _writers;
};

}  // namespace App::Testing
