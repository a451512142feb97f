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

// A file that exists but could not be read as the asset asked for.
struct LoadFailure {
  std::string ResourcePath;
  std::filesystem::path File;
  std::string Reason;

  // "Resource 'Config/Broken' could not be read: <reason> (file resources/Config/Broken.json)"
  std::string Message() const;
};

template <class T>
struct LoadResult {
  std::shared_ptr<T> Asset;
  // Set when a file was there and could not be read; a missing file (or one that holds
  // another kind of asset) is no failure, only no asset.
  std::optional<LoadFailure> Failure;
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
    if (auto cached = FindLoadedPath(pathKey)) return {std::dynamic_pointer_cast<T>(cached), std::nullopt};
    const auto file = FindFile(path, AssetLoader<T>::Extensions);
    if (!file) return {};
    auto result = LoadFile<T>(*file);
    if (result.Asset) RememberPath(pathKey, result.Asset);
    return result;
  }

  template <class T>
  static LoadAllResult<T> TryLoadAll(std::string_view folder) {
    LoadAllResult<T> result;
    for (const auto& file : ListFiles(folder, AssetLoader<T>::Extensions)) {
      auto loaded = LoadFile<T>(file);
      if (loaded.Asset) result.Assets.push_back(std::move(loaded.Asset));
      if (loaded.Failure) result.Failures.push_back(std::move(*loaded.Failure));
    }
    return result;
  }

 private:
  template <class T>
  static LoadResult<T> LoadFile(const AssetFile& file) {
    const std::string typedKey = file.Path.string() + "#" + typeid(T).name();
    const std::string selfTypedKey = file.Path.string() + "#$type";
    if constexpr (LoaderMayNameItsType<T>) {
      if (auto cached = FindCached(selfTypedKey)) return {std::dynamic_pointer_cast<T>(cached), std::nullopt};
    }
    if (auto cached = FindCached(typedKey)) return {std::dynamic_pointer_cast<T>(cached), std::nullopt};
    try {
      LoadedAsset loaded = AssetLoader<T>::Load(file);
      if (!loaded.Loaded) return {};
      Remember(loaded.NamesItsType ? selfTypedKey : typedKey, loaded.Loaded, file);
      return {std::dynamic_pointer_cast<T>(loaded.Loaded), std::nullopt};
    } catch (const std::exception& error) {
      return {nullptr, LoadFailure{file.ResourcePath, file.Path, error.what()}};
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
