#pragma once

// What SaveLoadService does whatever its record type: settings, the auto-save routine,
// the saves on pause and destroy, the switches, and the store's side of a save.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/routine.h"
#include "framework/coroutine_runner/i_coroutine_runner_service.h"
#include "framework/services/service_base.h"
#include "persistence/preferences/i_preferences_service.h"
#include "persistence/save_load/i_save_load_service.h"
#include "persistence/save_load/out_of_range_value.h"
#include "persistence/save_load/save_load_settings.h"

namespace Kivo::Services::SaveLoad {

class SaveLoadServiceBase : public ServiceBase, public virtual ISaveLoadService<> {
 public:
  // Appended to the key of a stored record that could not be read, to keep its text
  // where no save reaches it.
  static constexpr std::string_view DamagedSuffix = ".damaged";

  void Inject() override;
  // Pausing saves; resuming does nothing.
  void Pause(bool isPause) override;
  // The last save, then the auto-save routine stops.
  void Destroy() override;
  // The routine keeps running either way; only its saves are switched.
  void SetAutoSave(bool isAutoSave) override;
  void ClearSaveProgress() override;

 protected:
  SaveLoadServiceBase();

  // Switches auto-save as the settings say and starts the auto-save routine.
  void Init() override;

  // False, after its error line, while nothing may be saved: before the ready step.
  bool CanSave();
  // Runs `write`, the record's write into the preferences store, for a save of this kind.
  void WriteToStore(SaveType saveType, const std::function<void()>& write);
  // For a stored record that could not be read: the error line naming `problem`, and
  // its text kept under the damaged key.
  void KeepDamaged(std::string_view problem);
  // For a stored record that held values out of range: the error line naming each, and
  // its text kept under the damaged key.
  void KeepOutOfRange(const std::vector<OutOfRangeValue>& values);

  const std::string& PrefsKey() const { return _settings->PrefsKey; }
  bool IsDebug() const { return _settings->Debug; }

  std::shared_ptr<Preferences::IPreferencesService> _preferences;

 private:
  Engine::Routine AutoSaver();
  // Keeps the stored text where no save reaches it and gives the key it is kept under.
  std::string KeepStoredText();
  // "<key>.damaged", or "<key>.damaged-2", -3, ... when that holds another text.
  std::string DamagedKeyFor(const std::string& text);

  const std::string _sourceSettings = "Kivo/SaveLoadSettings";
  const std::shared_ptr<const SaveLoadSettings> _settings;
  std::shared_ptr<CoroutineRunner::ICoroutineRunnerService> _coroutineRunner;
  Engine::Coroutine _autoSaver;
  bool _isAutoSave = false;
};

}  // namespace Kivo::Services::SaveLoad
