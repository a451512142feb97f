#pragma once

// Loads assets by resource path from the resources root: "Kivo/LoggerSettings" is
// <root>/Kivo/LoggerSettings.json. Every asset is loaded once and shared.
//
//   auto settings = Engine::Resources::Load<LoggerSettings>("Kivo/LoggerSettings");
//   auto skills = Engine::Resources::LoadAll<SkillStaticData>("Services/Skills");
//
// A missing asset gives nullptr; a damaged one gives nullptr and an error line on the
// console. TryLoad and TryLoadAll hand the failure to the caller instead, to report as it
// reports its own errors.
//
// A record loaded by its path is a settings record: it is read field by field, so that a
// member that cannot be read costs only its field (which keeps its default) and an error
// line naming it, and the rest of the file is used. The records of a folder are the
// entries of a catalogue: each is read whole or left out, so that no half-read entry
// joins it.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/resources/asset_loader.h"

namespace Engine {

// A file that exists but could not be read as the asset asked for, or one field of it.
struct LoadFailure {
  std::string ResourcePath;
  std::filesystem::path File;
  std::string Reason;
  // The field the reason is about; empty when the whole file could not be read.
  std::string Field;

  // "Resource 'Config/Broken' could not be read: <reason> (file resources/Config/Broken.json)"
  // "Resource 'Config/Game', field 'Lives': <reason> (file resources/Config/Game.json)"
  std::string Message() const;
};

template <class T>
struct LoadResult {
  std::shared_ptr<T> Asset;
  // Set when a file was there and could not be read; a missing file (or one that holds
  // another kind of asset) is no failure, only no asset.
  std::optional<LoadFailure> Failure;
  // The fields of Asset that could not be read, when it was read field by field now.
  std::vector<LoadFailure> FieldFailures;
};

template <class T>
struct LoadAllResult {
  std::vector<std::shared_ptr<T>> Assets;
  std::vector<LoadFailure> Failures;
};

class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& GetRoot();
  // Forgets every loaded asset; later loads read the files again.
  static void UnloadAll();

  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    auto result = TryLoad<T>(path);
    if (result.Failure) Report(*result.Failure);
    for (const auto& failure : result.FieldFailures) Report(failure);
    return std::move(result.Asset);
  }

  // Every asset of type T in `folder` and its subfolders, in path order.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    auto result = TryLoadAll<T>(folder);
    for (const auto& failure : result.Failures) Report(failure);
    return std::move(result.Assets);
  }

  template <class T>
  static LoadResult<T> TryLoad(std::string_view path) {
    // A path loaded before costs no look at the disk: templates name their sprites by
    // path, and every copy made of them asks again.
    const std::string pathKey = std::string(path) + "#" + typeid(T).name();
    if (auto cached = FindLoadedPath(pathKey)) return {std::dynamic_pointer_cast<T>(cached), std::nullopt, {}};
    const auto file = FindFile(path, AssetLoader<T>::Extensions);
    if (!file) return {};
    auto result = LoadFile<T>(*file, true);
    if (result.Asset) RememberPath(pathKey, result.Asset);
    return result;
  }

  template <class T>
  static LoadAllResult<T> TryLoadAll(std::string_view folder) {
    LoadAllResult<T> result;
    for (const auto& file : ListFiles(folder, AssetLoader<T>::Extensions)) {
      auto loaded = LoadFile<T>(file, false);
      if (loaded.Asset) result.Assets.push_back(std::move(loaded.Asset));
      if (loaded.Failure) result.Failures.push_back(std::move(*loaded.Failure));
    }
    return result;
  }

 private:
  template <class T>
  static LoadedAsset ReadFile(const AssetFile& file, bool fieldByField, std::vector<FieldFault>& faults) {
    if constexpr (requires { AssetLoader<T>::LoadFieldByField(file, faults); }) {
      if (fieldByField) return AssetLoader<T>::LoadFieldByField(file, faults);
    }
    return AssetLoader<T>::Load(file);
  }

  template <class T>
  static LoadResult<T> LoadFile(const AssetFile& file, bool fieldByField) {
    const std::string typedKey = file.Path.string() + "#" + typeid(T).name();
    const std::string selfTypedKey = file.Path.string() + "#$type";
    if constexpr (LoaderMayNameItsType<T>) {
      if (auto cached = FindCached(selfTypedKey)) return {std::dynamic_pointer_cast<T>(cached), std::nullopt, {}};
    }
    if (auto cached = FindCached(typedKey)) return {std::dynamic_pointer_cast<T>(cached), std::nullopt, {}};
    try {
      std::vector<FieldFault> faults;
      LoadedAsset loaded = ReadFile<T>(file, fieldByField, faults);
      if (!loaded.Loaded) return {};
      Remember(loaded.NamesItsType ? selfTypedKey : typedKey, loaded.Loaded, file);
      LoadResult<T> result{std::dynamic_pointer_cast<T>(loaded.Loaded), std::nullopt, {}};
      for (auto& fault : faults) {
        result.FieldFailures.push_back({file.ResourcePath, file.Path, std::move(fault.Reason), std::move(fault.Field)});
      }
      return result;
    } catch (const std::exception& error) {
      return {nullptr, LoadFailure{file.ResourcePath, file.Path, error.what(), {}}, {}};
    }
  }

  template <std::size_t N>
  static std::optional<AssetFile> FindFile(std::string_view path, const std::array<std::string_view, N>& extensions) {
    return FindFile(path, std::vector<std::string_view>(extensions.begin(), extensions.end()));
  }
  template <std::size_t N>
  static std::vector<AssetFile> ListFiles(std::string_view folder, const std::array<std::string_view, N>& extensions) {
    return ListFiles(folder, std::vector<std::string_view>(extensions.begin(), extensions.end()));
  }

  static std::optional<AssetFile> FindFile(std::string_view path, const std::vector<std::string_view>& extensions);
  static std::vector<AssetFile> ListFiles(std::string_view folder, const std::vector<std::string_view>& extensions);
  static std::shared_ptr<Asset> FindCached(const std::string& key);
  static std::shared_ptr<Asset> FindLoadedPath(const std::string& pathKey);
  static void RememberPath(const std::string& pathKey, std::shared_ptr<Asset> asset);
  static void Remember(const std::string& key, std::shared_ptr<Asset> asset, const AssetFile& file);
  static void Report(const LoadFailure& failure);
};

}  // namespace Engine
