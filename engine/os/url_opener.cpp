/*
 * Decides which URLs may leave the program and hands accepted ones to a replaceable opener.
 * OpenURL runs IsOpenable first, which checks length and characters, then the scheme, then the
 * rules of that scheme. The opener lives in one shared slot that begins with a SystemUrlOpener.
 */
#include "engine/os/url_opener.h"

#include <algorithm>
#include <cctype>

#include "engine/console/console.h"
#include "engine/core/replaceable_doors.h"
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

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A header name of a mailto query, percent-decoded and lower-cased.
std::string DecodedHeaderName(std::string_view field) {
  const std::string_view name = field.substr(0, field.find('='));
  std::string decoded;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    // Both digits must lie inside the name; a malformed escape stays as literal text. "%41ttach"
    // decodes 4 * 16 + 1 = 65, an 'A', and ends up as "attach".
    if (c == '%' && i + 2 < name.size() && HexValue(name[i + 1]) >= 0 && HexValue(name[i + 2]) >= 0) {
      c = static_cast<char>(HexValue(name[i + 1]) * 16 + HexValue(name[i + 2]));
      i += 2;
    }
    decoded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return decoded;
}

// Mail programs that take "attach" or "attachment" headers would send local files.
bool AsksForAttachment(std::string_view mailto) {
  const auto query = mailto.find('?');
  if (query == std::string_view::npos) return false;
  std::string_view fields = mailto.substr(query + 1);
  while (!fields.empty()) {
    const auto end = fields.find('&');
    // For the last field end is npos, and substr then takes everything left.
    if (DecodedHeaderName(fields.substr(0, end)).starts_with("attach")) return true;
    if (end == std::string_view::npos) break;
    fields.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  // Bytes above ASCII fail whether char is signed or not: they are either negative or above 0x7f.
  const bool printable = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; });
  if (!printable) return false;
  const std::string scheme = LowerScheme(url);
  // With no scheme the offset is 1, still within the URL because it is not empty, and the scheme
  // tests below then refuse it.
  const std::string_view rest = url.substr(scheme.size() + 1);
  if (scheme == "mailto") return !rest.empty() && !AsksForAttachment(rest);
  if (scheme != "http" && scheme != "https") return false;
  return rest.size() > 2 && rest.starts_with("//") && rest[2] != '/';
}

bool UrlOpener::OpenURL(std::string_view url) {
  if (!IsOpenable(url)) {
    Console::LogError("OpenURL refused '" + std::string(url) +
                      "': only http, https and mailto URLs without attachments are opened");
    return false;
  }
  return Current().Open(std::string(url));
}

UrlOpener& UrlOpener::Current() { return *CurrentOpener(); }

void UrlOpener::SetCurrent(std::shared_ptr<UrlOpener> opener) {
  ENGINE_REPLACEABLE_DOOR(UrlOpener);
  // The replaced opener dies here if nothing else holds it, so a reference from Current must not
  // be kept across this call.
  CurrentOpener() = opener ? std::move(opener) : std::make_shared<SystemUrlOpener>();
}

}  // namespace Engine
