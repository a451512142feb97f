#include "engine/os/url_opener.h"

#include <algorithm>
#include <cctype>

#include "engine/console/console.h"
#include "engine/os/system_url_opener.h"

namespace Engine {

namespace {

constexpr std::size_t kMaxUrlLength = 8192;

std::shared_ptr<UrlOpener>& CurrentOpener() {
  static std::shared_ptr<UrlOpener> opener = std::make_shared<SystemUrlOpener>();
  return opener;
}

std::string LowerScheme(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme(url.substr(0, colon));
  if (!std::isalpha(static_cast<unsigned char>(scheme.front()))) return {};
  for (char& c : scheme) {
    const auto byte = static_cast<unsigned char>(c);
    if (!std::isalnum(byte) && c != '+' && c != '-' && c != '.') return {};
    c = static_cast<char>(std::tolower(byte));
  }
  return scheme;
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  const bool printable = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; });
  if (!printable) return false;
  const std::string scheme = LowerScheme(url);
  const std::string_view rest = url.substr(scheme.size() + 1);
  if (scheme == "mailto") return !rest.empty();
  if (scheme != "http" && scheme != "https") return false;
  return rest.size() > 2 && rest.starts_with("//") && rest[2] != '/';
}

bool UrlOpener::OpenURL(std::string_view url) {
  if (!IsOpenable(url)) {
    Console::LogError("OpenURL refused '" + std::string(url) + "': only http, https and mailto URLs are opened");
    return false;
  }
  return Current().Open(std::string(url));
}

UrlOpener& UrlOpener::Current() { return *CurrentOpener(); }

void UrlOpener::SetCurrent(std::shared_ptr<UrlOpener> opener) {
  CurrentOpener() = opener ? std::move(opener) : std::make_shared<SystemUrlOpener>();
}

}  // namespace Engine
