#pragma once

// Keeps the progress record in memory and in the preferences store, as its compact JSON
// under SaveLoadSettings.PrefsKey ("ProgressData"). The record is loaded once, in Init
// (the default record is stored first when there is none); services read it there with
// GetProgressData. Every save lets each progress writer of the saved list write its part
// into the record, then stores the whole record: every AutoSaveTimer seconds while
// auto-save is on, on pause, when the service is destroyed, and on request.
//
//   RegisterService<ISaveLoadService<ProgressData>>(std::make_shared<SaveLoadService<ProgressData>>());
//
// A stored record that cannot be read does not stop the start: the service goes on with
// the default record, says so in an error line, and keeps the stored text under the key
// followed by ".damaged" (then "-2", "-3", ... for another text), where no save reaches it.
// A record whose type brings it into range (out_of_range_value.h) and that held values
// out of range goes on with the values brought into range, with one error line naming
// them, and its stored text is kept in the same way.

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/serialization/json.h"
#include "persistence/save_load/i_saved_progress.h"
#include "persistence/save_load/out_of_range_value.h"
#include "persistence/save_load/save_load_service_base.h"
#include "persistence/serialization/json_extensions.h"

namespace Kivo::Services::SaveLoad {

template <class TProgressData>
class SaveLoadService final : public SaveLoadServiceBase, public ISaveLoadService<TProgressData> {
 public:
  SaveLoadService() = default;

  TProgressData GetProgressData() const override { return _progressData; }

  // Keeps `service` when it writes part of the progress; a writer added twice is held twice.
  void AddToSavedList(const std::shared_ptr<IService>& service) override {
    auto writer = std::dynamic_pointer_cast<ISavedProgress<TProgressData>>(service);
    if (!writer) return;
    _savedProgress.push_back(std::move(writer));
    LogSavedList("'{0}' added to 'Saved List'. Count list: '{1}'", *service);
  }

  // Drops the first occurrence of `service`.
  void RemoveFromSavedList(const std::shared_ptr<IService>& service) override {
    auto writer = std::dynamic_pointer_cast<ISavedProgress<TProgressData>>(service);
    if (!writer) return;
    const auto found = std::find(_savedProgress.begin(), _savedProgress.end(), writer);
    if (found != _savedProgress.end()) _savedProgress.erase(found);
    LogSavedList("'{0}' removed from 'Saved List'. Count list: '{1}'", *service);
  }

  // An error thrown by a writer ends the save there, with nothing stored, and reaches
  // the caller.
  void SaveProgress(SaveType saveType) override {
    if (!CanSave()) return;
    for (const auto& writer : _savedProgress) {
      writer->UpdateProgress(_progressData);
      Debug("Save '" + Engine::ClassName(*writer) + "'", IsDebug());
    }
    if (IsDebug()) {
      Debug(fmt::format("'{0}' Save in Keystash '{1}'", Engine::ToString(saveType),
                        Extensions::JsonExtensions::ToJson(_progressData)),
            true);
    }
    WriteToStore(saveType, [this] { _preferences->SaveJson(PrefsKey(), _progressData); });
  }

 protected:
  void Init() override {
    _progressData = LoadProgress();
    SaveLoadServiceBase::Init();
  }

 private:
  TProgressData LoadProgress() {
    TProgressData progress{};
    if (_preferences) {
      try {
        progress = _preferences->LoadJson(PrefsKey(), TProgressData{});
        if constexpr (RangeChecked<TProgressData>) {
          const std::vector<OutOfRangeValue> outOfRange = BringIntoRange(progress);
          if (!outOfRange.empty()) KeepOutOfRange(outOfRange);
        }
      } catch (const Engine::JsonError& error) {
        // Without a key nothing was stored; the store has reported the empty key.
        if (!PrefsKey().empty()) KeepDamaged(error.what());
      }
    }
    Debug("Load from Keystash '" + Extensions::JsonExtensions::ToJson(progress) + "'", IsDebug());
    return progress;
  }

  void LogSavedList(const char* format, const IService& service) {
    Debug(fmt::format(fmt::runtime(format), Engine::ClassName(service), _savedProgress.size()), IsDebug());
  }

  std::vector<std::shared_ptr<ISavedProgress<TProgressData>>> _savedProgress;
  TProgressData _progressData{};
};

}  // namespace Kivo::Services::SaveLoad
