#pragma once

// Opening a web page or a mail form in the user's programs. Only http, https and mailto
// URLs are opened, mail forms without attachment headers; anything else is refused with
// an error line before any opener sees it. The system opener is in place unless another is installed; tests install a
// RecordingUrlOpener.
//
//   Engine::UrlOpener::OpenURL("https://example.com/privacy");

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Hands over a URL that IsOpenable accepted; false if that failed.
  virtual bool Open(const std::string& url) = 0;

  // Checks `url` and hands it to the current opener.
  static bool OpenURL(std::string_view url);
  // An http or https URL with a host, or a mailto URL with no "attach..." header, in
  // printable ASCII without spaces.
  static bool IsOpenable(std::string_view url);

  static UrlOpener& Current();
  // nullptr puts the system opener back.
  static void SetCurrent(std::shared_ptr<UrlOpener> opener);
};

}  // namespace Engine
