#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Anything the resource loader hands out: settings and data records, text, templates,
// sprites, sounds, fonts. One shared instance per asset.
class Asset {
 public:
  virtual ~Asset() = default;

  // The file name without folder and extension.
  const std::string& GetName() const { return _name; }
  // The resource path it was loaded from, "Kivo/LoggerSettings".
  const std::string& GetPath() const { return _path; }
  // The file it was read from, under the resources root: "resources/Kivo/LoggerSettings.json".
  const std::filesystem::path& GetFile() const { return _file; }

 private:
  friend class Resources;
  std::string _name;
  std::string _path;
  std::filesystem::path _file;
};

// How an error line about a resource names its file, at the line's end:
// " (file resources/Prefabs/Bomb.json)"; nothing for an asset that has no file.
std::string FileNote(const std::filesystem::path& file);

// A settings or data record loaded from a JSON file of its fields. A file may name its
// concrete record with "$type"; such files load only as that record or one of its bases.
class DataAsset : public Asset {};

class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string text) : _text(std::move(text)) {}
  const std::string& GetText() const { return _text; }

 private:
  std::string _text;
};

}  // namespace Engine
