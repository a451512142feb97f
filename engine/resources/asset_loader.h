#pragma once

// How each kind of asset is read from its file. Every kind specialises AssetLoader with
// the file extensions it reads, whether a file fixes its own type, and a Load function:
//
//   template <> struct AssetLoader<Sprite> {
//     static constexpr std::array<std::string_view, 1> Extensions{".png"};
//     static std::shared_ptr<Sprite> Load(const AssetFile& file);
//   };
//
// Load returns nullptr when the file holds no asset of that type, and throws for a file
// it cannot read; the loader reports the error. A kind whose files may be read field by
// field (settings records) also has LoadFieldByField, which keeps what it can read and
// adds the members it could not to a list of faults.

#include <array>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/resources/asset.h"
#include "engine/resources/data_asset_types.h"
#include "engine/serialization/field_by_field.h"
#include "engine/serialization/json_codec.h"
#include "engine/serialization/quoted_input.h"

namespace Engine {

struct AssetFile {
  std::filesystem::path Path;
  // The resource path without extension, "Services/Skills/Skill1".
  std::string ResourcePath;
};

struct LoadedAsset {
  std::shared_ptr<Asset> Loaded;
  // The file names its concrete type ("$type"): it is one asset whatever base type it is
  // asked for, and no asset of any other type.
  bool NamesItsType = false;
};

// The file's bytes; throws when it cannot be read or has more than `maxBytes`.
std::string ReadWholeFile(const std::filesystem::path& path,
                          std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
// The JSON of a settings, data, template or scene file, under the JSON reader's limits.
Json ReadJsonFile(const AssetFile& file);

template <class T, class Enable = void>
struct AssetLoader;

template <class T>
concept LoaderMayNameItsType = requires {
  requires AssetLoader<T>::MayNameItsType;
};

namespace Internal {

// The record of the type `json` names with "$type", or without one, a T read from it:
// whole, or with `faults`, field by field into them.
template <class T>
LoadedAsset ReadDataAsset(const Json& json, std::vector<FieldFault>* faults = nullptr) {
  if (!json.is_object()) throw JsonError("a data asset must be a JSON object");
  const auto type = json.find("$type");
  if (type != json.end()) {
    if (!type->is_string()) throw JsonError("\"$type\" must be a string");
    const std::string name = type->get<std::string>();
    auto record = DataAssetTypes::Create(name, json, faults);
    // Templates and scenes name their own kinds; any other unknown name is a record type
    // nobody registered (ENGINE_DATA_ASSET), which must not pass unnoticed.
    if (!record && name != "GameObject" && name != "Scene") throw JsonError("unknown record type " + QuoteInput(name));
    return {std::move(record), true};
  }
  if constexpr (std::is_abstract_v<T>) {
    return {};
  } else {
    auto record = std::make_shared<T>();
    ReadRecord(json, *record, faults);
    return {std::move(record), false};
  }
}

}  // namespace Internal

template <class T>
struct AssetLoader<T, std::enable_if_t<std::is_base_of_v<DataAsset, T>>> {
  static constexpr std::array<std::string_view, 1> Extensions{".json"};
  static constexpr bool MayNameItsType = true;
  static LoadedAsset Load(const AssetFile& file) { return Internal::ReadDataAsset<T>(ReadJsonFile(file)); }
  static LoadedAsset LoadFieldByField(const AssetFile& file, std::vector<FieldFault>& faults) {
    return Internal::ReadDataAsset<T>(ReadJsonFile(file), &faults);
  }
};

template <>
struct AssetLoader<TextAsset> {
  static constexpr std::array<std::string_view, 5> Extensions{".txt", ".json", ".csv", ".md", ".bytes"};
  static LoadedAsset Load(const AssetFile& file) { return {std::make_shared<TextAsset>(ReadWholeFile(file.Path))}; }
};

}  // namespace Engine
