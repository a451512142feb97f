#pragma once

// Loads assets by resource path from the resources root: "Kivo/LoggerSettings" is
// <root>/Kivo/LoggerSettings.json. Every asset is loaded once and shared.
//
//   auto settings = Engine::Resources::Load<LoggerSettings>("Kivo/LoggerSettings");
//   auto skills = Engine::Resources::LoadAll<SkillStaticData>("Services/Skills");
//
// A missing asset gives nullptr; a damaged one gives nullptr and an error line.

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

class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& GetRoot();
  // Forgets every loaded asset; later loads read the files again.
  static void UnloadAll();

  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    const auto file = FindFile(path, AssetLoader<T>::Extensions);
    return file ? LoadFile<T>(*file) : nullptr;
  }

  // Every asset of type T in `folder` and its subfolders, in path order.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const auto& file : ListFiles(folder, AssetLoader<T>::Extensions)) {
      if (auto asset = LoadFile<T>(file)) assets.push_back(std::move(asset));
    }
    return assets;
  }

 private:
  template <class T>
  static std::shared_ptr<T> LoadFile(const AssetFile& file) {
    const std::string typedKey = file.Path.string() + "#" + typeid(T).name();
    const std::string selfTypedKey = file.Path.string() + "#$type";
    if constexpr (LoaderMayNameItsType<T>) {
      if (auto cached = FindCached(selfTypedKey)) return std::dynamic_pointer_cast<T>(cached);
    }
    if (auto cached = FindCached(typedKey)) return std::dynamic_pointer_cast<T>(cached);
    try {
      LoadedAsset loaded = AssetLoader<T>::Load(file);
      if (!loaded.Loaded) return nullptr;
      Remember(loaded.NamesItsType ? selfTypedKey : typedKey, loaded.Loaded, file);
      return std::dynamic_pointer_cast<T>(loaded.Loaded);
    } catch (const std::exception& error) {
      ReportUnreadable(file, error.what());
      return nullptr;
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
  static void Remember(const std::string& key, std::shared_ptr<Asset> asset, const AssetFile& file);
  static void ReportUnreadable(const AssetFile& file, std::string_view error);
};

}  // namespace Engine
