#pragma once

// Typed values in the preferences store. Every write is flushed at once; reading a
// missing key first stores the caller's default, so the key exists afterwards.
// Encodings: bool as 1/0, double as invariant text with 15 significant digits,
// enumerations by member name, records as their JSON.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/type_name.h"
#include "framework/services/i_service.h"
#include "persistence/conversions/enum_extensions.h"
#include "persistence/serialization/json_extensions.h"

namespace Kivo::Services::Preferences {

class IPreferencesService : public virtual IKivoService {
 public:
  virtual bool HasKey(std::string_view key) = 0;
  virtual void SaveInt(std::string_view key, std::int32_t value) = 0;
  virtual void SaveFloat(std::string_view key, float value) = 0;
  virtual void SaveDouble(std::string_view key, double value) = 0;
  virtual void SaveString(std::string_view key, std::string_view value) = 0;
  virtual void SaveBool(std::string_view key, bool value) = 0;
  template <class TEnum>
  void SaveEnum(std::string_view key, TEnum value) {
    SaveText(key, Engine::ToString(value), "enum");
  }
  template <class TData>
  void SaveJson(std::string_view key, const TData& value) {
    SaveText(key, Extensions::JsonExtensions::ToJson(value), "json");
  }
  virtual std::int32_t LoadInt(std::string_view key, std::int32_t defaultValue) = 0;
  virtual float LoadFloat(std::string_view key, float defaultValue) = 0;
  // Throws std::invalid_argument when the stored text is not a number.
  virtual double LoadDouble(std::string_view key, double defaultValue) = 0;
  virtual std::string LoadString(std::string_view key, std::string_view defaultValue) = 0;
  virtual bool LoadBool(std::string_view key, bool defaultValue) = 0;
  template <Engine::NamedEnum TEnum>
  TEnum LoadEnum(std::string_view key, TEnum defaultValue) {
    const std::string stored = LoadText(key, Engine::ToString(defaultValue), "enum");
    const TEnum value = Extensions::EnumExtensions::ToEnumOrDefault(stored, defaultValue);
    LogLoad("enum", key, Engine::ToString(value));
    return value;
  }
  // Throws Engine::JsonError when the stored text is not JSON of the record.
  template <class TData>
  TData LoadJson(std::string_view key, const TData& defaultValue) {
    const std::string stored = LoadText(key, Extensions::JsonExtensions::ToJson(defaultValue), "json");
    TData value = Extensions::JsonExtensions::FromJson<TData>(stored);
    LogLoad("json", key, std::string(Engine::TypeName<TData>()));
    return value;
  }
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

 protected:
  // Stores `text` under `key` and logs "Save <kind> prefs. ..." with the stored text.
  virtual void SaveText(std::string_view key, const std::string& text, std::string_view kind) = 0;
  // The stored text, storing `defaultText` first when the key is missing.
  virtual std::string LoadText(std::string_view key, const std::string& defaultText, std::string_view kind) = 0;
  virtual void LogLoad(std::string_view kind, std::string_view key, const std::string& value) = 0;
};

}  // namespace Kivo::Services::Preferences
