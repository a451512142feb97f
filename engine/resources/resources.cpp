#include "engine/resources/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <unordered_map>

#include "engine/console/console.h"
#include "engine/serialization/quoted_input.h"

namespace Engine {

namespace {

struct ResourcesState {
  std::filesystem::path Root = "resources";
  std::unordered_map<std::string, std::shared_ptr<Asset>> Loaded;
  // The assets loaded by resource path and type, as TryLoad found them.
  std::unordered_map<std::string, std::shared_ptr<Asset>> ByPath;
};

ResourcesState& State() {
  static ResourcesState state;
  return state;
}

// Resource paths stay inside the root: no absolute paths, no "..".
bool IsInsideRoot(std::string_view path) {
  const std::filesystem::path relative(path);
  if (relative.is_absolute()) return false;
  return std::none_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
}

std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

struct OpenFile {
  explicit OpenFile(int descriptor) : Descriptor(descriptor) {}
  ~OpenFile() {
    if (Descriptor >= 0) close(Descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int Descriptor;
};

// `file` was found under the root, so its path begins with the root's: no need to
// resolve links (std::filesystem::relative reads every folder of both paths).
std::string ResourcePathOf(const std::filesystem::path& file) {
  auto relative = file.lexically_normal().lexically_relative(State().Root.lexically_normal());
  relative.replace_extension();
  return relative.generic_string();
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // A game start reads some eighty files: one open and one status each. Not blocking, so
  // that a named pipe put in a file's place is refused instead of waited on.
  const OpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (file.Descriptor < 0 || fstat(file.Descriptor, &status) != 0) {
    throw std::runtime_error("cannot open the file: " + ErrorText(errno));
  }
  if (!S_ISREG(status.st_mode)) {
    throw std::runtime_error("cannot open the file: " + ErrorText(S_ISDIR(status.st_mode) ? EISDIR : ENOTSUP));
  }
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  // Checked before reading, so an oversized file costs nothing.
  if (size > maxBytes) {
    throw std::runtime_error("the file has " + std::to_string(size) + " bytes, more than the " +
                             std::to_string(maxBytes) + " it may have");
  }
  std::string text(static_cast<std::size_t>(size), '\0');
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t got = read(file.Descriptor, text.data() + done, text.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw std::runtime_error("cannot read the file");
    // The file got shorter since its status was read.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  text.resize(done);
  return text;
}

Json ReadJsonFile(const AssetFile& file) { return ParseJson(ReadWholeFile(file.Path, kJsonMaxBytes)); }

void Resources::SetRoot(std::filesystem::path root) {
  State().Root = std::move(root);
  UnloadAll();
}

const std::filesystem::path& Resources::GetRoot() { return State().Root; }

void Resources::UnloadAll() {
  State().Loaded.clear();
  State().ByPath.clear();
}

std::optional<AssetFile> Resources::FindFile(std::string_view path, const std::vector<std::string_view>& extensions) {
  if (path.empty() || !IsInsideRoot(path)) return std::nullopt;
  for (const auto extension : extensions) {
    auto file = State().Root / (std::string(path) + std::string(extension));
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return AssetFile{std::move(file), std::string(path)};
  }
  return std::nullopt;
}

std::vector<AssetFile> Resources::ListFiles(std::string_view folder, const std::vector<std::string_view>& extensions) {
  std::vector<AssetFile> files;
  if (!IsInsideRoot(folder)) return files;
  const auto directory = State().Root / std::string(folder);
  std::error_code error;
  if (!std::filesystem::is_directory(directory, error)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory, error)) {
    if (!entry.is_regular_file()) continue;
    const auto extension = entry.path().extension().string();
    if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) continue;
    files.push_back({entry.path(), ResourcePathOf(entry.path())});
  }
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.Path < b.Path; });
  return files;
}

std::shared_ptr<Asset> Resources::FindCached(const std::string& key) {
  const auto found = State().Loaded.find(key);
  return found == State().Loaded.end() ? nullptr : found->second;
}

std::shared_ptr<Asset> Resources::FindLoadedPath(const std::string& pathKey) {
  const auto found = State().ByPath.find(pathKey);
  return found == State().ByPath.end() ? nullptr : found->second;
}

void Resources::RememberPath(const std::string& pathKey, std::shared_ptr<Asset> asset) {
  State().ByPath[pathKey] = std::move(asset);
}

void Resources::Remember(const std::string& key, std::shared_ptr<Asset> asset, const AssetFile& file) {
  asset->_path = file.ResourcePath;
  asset->_name = file.Path.stem().string();
  asset->_file = file.Path;
  State().Loaded[key] = std::move(asset);
}

std::string LoadFailure::Message() const {
  if (!Field.empty()) return "Resource " + QuoteInput(ResourcePath) + ", field '" + Field + "': " + Reason + FileNote(File);
  return "Resource " + QuoteInput(ResourcePath) + " could not be read: " + Reason + FileNote(File);
}

void Resources::Report(const LoadFailure& failure) { Console::LogError(failure.Message()); }

}  // namespace Engine
