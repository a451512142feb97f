/*
 * Implements the preferences interface over PlayerPrefs. The fixed types have virtual methods of
 * their own; enumerations and records go through templates in the interface, which cannot be
 * virtual and so call the protected text methods here. Both routes share the private helpers for
 * guarding, writing and logging.
 */
#pragma once

#include <memory>
#include <string>

#include "persistence/preferences/i_preferences_service.h"
#include "persistence/preferences/preferences_settings.h"
#include "framework/services/service_base.h"

namespace Kivo::Services::Preferences {

class PreferencesService final : public ServiceBase, public IPreferencesService {
 public:
  PreferencesService();

  // Not const, and neither are the loads: a load may have to store its default.
  bool HasKey(std::string_view key) override;
  void SaveInt(std::string_view key, std::int32_t value) override;
  void SaveFloat(std::string_view key, float value) override;
  void SaveDouble(std::string_view key, double value) override;
  void SaveString(std::string_view key, std::string_view value) override;
  void SaveBool(std::string_view key, bool value) override;
  std::int32_t LoadInt(std::string_view key, std::int32_t defaultValue) override;
  float LoadFloat(std::string_view key, float defaultValue) override;
  double LoadDouble(std::string_view key, double defaultValue) override;
  std::string LoadString(std::string_view key, std::string_view defaultValue) override;
  bool LoadBool(std::string_view key, bool defaultValue) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  // The text form of a double as it is stored.
  static std::string EncodeDouble(double value);

 protected:
  // SaveText and LoadText carry values that are already text, so a new type that can be written as
  // text needs only a template in the interface.
  void SaveText(std::string_view key, const std::string& text, std::string_view kind) override;
  std::string LoadText(std::string_view key, const std::string& defaultText, std::string_view kind) override;
  void LogLoad(std::string_view kind, std::string_view key, const std::string& value) override;

 private:
  // True means the key is empty and the error has been reported.
  bool IsNullOrEmpty(std::string_view key);
  // Private, unlike LogLoad, because Store logs every save itself, whereas the interface's
  // templates log their own loads.
  void LogSave(std::string_view kind, std::string_view key, const std::string& value);
  // The steps of every write: key guard, the write itself, flush, debug line.
  template <class Writer>
  void Store(std::string_view key, std::string_view kind, const std::string& shown, Writer&& write);
  // HasKey, and when the key is missing, `store` with the default first.
  template <class StoreDefault>
  void EnsureStored(std::string_view key, StoreDefault&& store);

  // Must stay declared before _settings: members are initialized in declaration order, and the
  // constructor reads this path to load them.
  const std::string _sourceSettings = "Kivo/PreferencesSettings";
  std::shared_ptr<const PreferencesSettings> _settings;
};

}  // namespace Kivo::Services::Preferences
