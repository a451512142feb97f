/*
 * Runs the part of saving that does not depend on the record type. Init starts a routine that
 * waits and then calls the virtual SaveProgress; Pause and Destroy call the same method. The
 * derived SaveProgress comes back here twice: to CanSave before it touches the record, and to
 * WriteToStore for the write itself. Inject has to come before Init, which uses the coroutine
 * runner it looks up. When loading meets a bad record, KeepDamaged or KeepOutOfRange copies the
 * stored text to a spare key, then logs that key.
 */
#include "persistence/save_load/save_load_service_base.h"

#include <fmt/format.h>

#include "engine/core/task.h"
#include "engine/prefs/player_prefs.h"
#include "framework/resources/resources_extensions.h"

namespace Kivo::Services::SaveLoad {

// _sourceSettings must stay declared before _settings in the class: members are built in that
// order, and this initializer reads it.
SaveLoadServiceBase::SaveLoadServiceBase()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<SaveLoadSettings>(_sourceSettings)) {}

void SaveLoadServiceBase::Inject() {
  _preferences = GetService<Preferences::IPreferencesService>();
  _coroutineRunner = GetService<CoroutineRunner::ICoroutineRunnerService>();
}

void SaveLoadServiceBase::Init() {
  _isAutoSave = _settings->IsAutoSave;
  if (_coroutineRunner) _autoSaver = _coroutineRunner->StartCoroutine(AutoSaver());
}

Engine::Routine SaveLoadServiceBase::AutoSaver() {
  // The routine runs on the project bootstrap, which may outlive this service.
  const auto life = LifeToken();
  while (true) {
    co_await Engine::WaitForSeconds(static_cast<float>(_settings->AutoSaveTimer));
    // Checked straight after the wait, before any member is touched, because the service may have
    // gone meanwhile. The next timer read follows without another wait in between, so this one
    // check covers it too.
    if (life.expired()) co_return;
    if (_isAutoSave) SaveProgress(SaveType::Auto);
  }
}

void SaveLoadServiceBase::Pause(bool isPause) {
  if (isPause) SaveProgress(SaveType::Pause);
}

void SaveLoadServiceBase::Destroy() {
  SaveProgress(SaveType::Destroy);
  if (_coroutineRunner) _coroutineRunner->StopCoroutine(_autoSaver);
}

void SaveLoadServiceBase::SetAutoSave(bool isAutoSave) {
  _isAutoSave = isAutoSave;
  Debug(fmt::format("Set auto save '{0}'", isAutoSave ? "True" : "False"), IsDebug());
}

void SaveLoadServiceBase::ClearSaveProgress() {
  Debug("Clear Save from Keystash", IsDebug());
  if (_preferences) _preferences->DeleteAll();
}

bool SaveLoadServiceBase::CanSave() {
  if (!IsReady()) {
    Error("'SaveLoadService' is not ready", true);
    return false;
  }
  // Its absence was reported when the service looked it up.
  return _preferences != nullptr;
}

void SaveLoadServiceBase::WriteToStore(SaveType saveType, const std::function<void()>& write) {
  // The application may not get another frame after these.
  const bool isFinal = saveType == SaveType::Pause || saveType == SaveType::Quit || saveType == SaveType::Destroy;
  // Held to the end of the function, so it spans both the write and the check after it.
  const Engine::PlayerPrefs::DurableSaves durable(isFinal);
  write();
  // The store keeps a change whose commit failed and commits it with the next save.
  if (Engine::PlayerPrefs::HasUnsavedChanges()) {
    Error(fmt::format("'{0}' save of '{1}' could not be written; the progress stays in memory and the next save "
                      "tries again",
                      Engine::ToString(saveType), PrefsKey()),
          true);
  }
}

void SaveLoadServiceBase::KeepDamaged(std::string_view problem) {
  const std::string backupKey = KeepStoredText();
  Error(fmt::format("Stored progress '{0}' could not be read: {1}. The game goes on from new progress; the stored "
                    "text is kept under '{2}'",
                    PrefsKey(), problem, backupKey),
        true);
}

void SaveLoadServiceBase::KeepOutOfRange(const std::vector<OutOfRangeValue>& values) {
  std::string changes;
  for (const OutOfRangeValue& value : values) {
    if (!changes.empty()) changes += ", ";
    changes += fmt::format("'{0}' {1} taken as {2}", value.Field, value.Stored, value.Taken);
  }
  const std::string backupKey = KeepStoredText();
  Error(fmt::format("Stored progress '{0}' holds values out of range: {1}. The game goes on from the values in range; "
                    "the stored text is kept under '{2}'",
                    PrefsKey(), changes, backupKey),
        true);
}

// LoadProgress gets here only with a preferences service present, so the pointer is used
// unchecked.
std::string SaveLoadServiceBase::KeepStoredText() {
  const std::string text = _preferences->LoadString(PrefsKey(), "");
  std::string backupKey = DamagedKeyFor(text);
  _preferences->SaveString(backupKey, text);
  return backupKey;
}

std::string SaveLoadServiceBase::DamagedKeyFor(const std::string& text) {
  // A text kept before is never replaced: a different one takes the next free key.
  for (int copy = 1;; ++copy) {
    // For the key "ProgressData" this tries "ProgressData.damaged", then "ProgressData.damaged-2".
    // Finding the same text also ends the search, so starting again from the same bad record adds
    // no further copy.
    std::string key = PrefsKey() + std::string(DamagedSuffix) + (copy == 1 ? "" : "-" + std::to_string(copy));
    if (!_preferences->HasKey(key) || _preferences->LoadString(key, "") == text) return key;
  }
}

}  // namespace Kivo::Services::SaveLoad
