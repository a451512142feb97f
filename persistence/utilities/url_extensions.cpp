/*
 * Builds mailto links from escaped parts and hands URLs to the engine's opener, whose result is
 * returned unchanged up through OpenEmailClient.
 */
#include "persistence/utilities/url_extensions.h"

#include "engine/os/url_opener.h"

namespace Kivo::Extensions {

namespace {

// The ranges are written out so that the answer does not depend on the C locale, as std::isalnum
// would.
bool IsUnreserved(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' ||
         byte == '_' || byte == '.' || byte == '~';
}

}  // namespace

bool UrlExtensions::OpenURL(std::string_view url) { return Engine::UrlOpener::OpenURL(url); }

std::string UrlExtensions::EscapeDataString(std::string_view url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(url.size());
  for (const char c : url) {
    // A plain char may be signed, and a negative value would index outside kHex. The two bytes C3
    // A9 of "é" become "%C3%A9", high half first.
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte)) {
      escaped += c;
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0x0F];
    }
  }
  return escaped;
}

std::string UrlExtensions::MailUrl(std::string_view recipient, std::string_view subject, std::string_view body) {
  return "mailto:" + std::string(recipient) + "?subject=" + EscapeDataString(subject) +
         "&body=" + EscapeDataString(body);
}

bool UrlExtensions::OpenEmailClient(std::string_view recipient, std::string_view subject, std::string_view body) {
  return OpenURL(MailUrl(recipient, subject, body));
}

}  // namespace Kivo::Extensions
