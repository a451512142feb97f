/*
 * Does the trail's file work with POSIX calls and std::filesystem, handing failures back as error
 * codes. Append opens the file afresh each time and writes through WriteAll. Rename and Remove
 * count a missing file as success, so a rotation works before all the older files exist.
 */
#include "platform/analytics/disk_trail_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Platform::Analytics {

namespace {

std::error_code LastError() { return {errno, std::system_category()}; }

std::error_code WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    // A signal interrupted the call before anything was written, so the same bytes are tried
    // again.
    if (written < 0 && errno == EINTR) continue;
    // A write may take only part of the text: if 60 of 100 bytes go, the loop continues with the
    // other 40. A result of zero becomes an error, since retrying it could loop forever.
    if (written <= 0) return written < 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device);
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

}  // namespace

std::error_code DiskTrailStorage::CreateFolders(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return error;
}

std::uintmax_t DiskTrailStorage::SizeOf(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // A file that does not exist yet counts as empty.
  return error ? 0 : size;
}

std::error_code DiskTrailStorage::Append(const std::filesystem::path& file, std::string_view text) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return LastError();
  struct stat before {};
  const bool measured = ::fstat(descriptor, &before) == 0;
  std::error_code error = WriteAll(descriptor, text);
  // Half a line would spoil the file for every reader: take it back.
  if (error && measured) (void)::ftruncate(descriptor, before.st_size);
  // Closing can reveal a late write error; an earlier error is kept, as it came first.
  if (::close(descriptor) != 0 && !error) error = LastError();
  return error;
}

std::error_code DiskTrailStorage::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT) return LastError();
  return {};
}

std::error_code DiskTrailStorage::Remove(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) return LastError();
  return {};
}

}  // namespace Platform::Analytics
