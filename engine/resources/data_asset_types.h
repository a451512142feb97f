#pragma once

// The concrete records that a data file may name with "$type" (the simple class name).
// Register each record that appears in a catalogue of its base type:
//
//   ENGINE_DATA_ASSET(BombPerSecondSkillStaticData)   // in the record's .cpp
//
// A second record of the same simple name is refused with an error line; the first stays.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/for_each.h"
#include "engine/core/type_name.h"
#include "engine/resources/asset.h"
#include "engine/serialization/field_by_field.h"
#include "engine/serialization/json_codec.h"

namespace Engine {

class DataAssetTypes {
 public:
  // Reads the record whole, or with a list of faults, field by field into it.
  using Factory = std::function<std::shared_ptr<DataAsset>(const Json&, std::vector<FieldFault>*)>;

  // False, after an error line, when the name is taken; `typeName` is the registering
  // type's qualified name, for that line.
  static bool Register(std::string_view name, std::string_view typeName, Factory factory);
  // A new record of the named type read from `json`; nullptr for an unknown name.
  static std::shared_ptr<DataAsset> Create(std::string_view name, const Json& json,
                                           std::vector<FieldFault>* faults = nullptr);

  template <class T>
  static bool Register() {
    return Register(TypeName<T>(), Internal::QualifiedTypeName<T>(),
                    [](const Json& json, std::vector<FieldFault>* faults) -> std::shared_ptr<DataAsset> {
                      auto record = std::make_shared<T>();
                      ReadRecord(json, *record, faults);
                      return record;
                    });
  }
};

#define ENGINE_DATA_ASSET(Type)                                                                      \
  namespace {                                                                                        \
  [[maybe_unused]] const bool ENGINE_CONCAT_(kEngineDataAsset_,                                      \
                                             __LINE__) = ::Engine::DataAssetTypes::Register<Type>(); \
  }

}  // namespace Engine
