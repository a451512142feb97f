#pragma once

// Links and mail through the system's programs, and the percent-encoding that keeps a
// text inside the URL component it is put in.
//
//   UrlExtensions::EscapeDataString("Hello World & more")   // "Hello%20World%20%26%20more"
//   UrlExtensions::OpenEmailClient("team@example.com", "Game Feedback");
//   // opens "mailto:team@example.com?subject=Game%20Feedback&body="

#include <string>
#include <string_view>

namespace Kivo::Extensions {

class UrlExtensions {
 public:
  // Opens `url` with the system; the engine refuses anything but http, https and mailto.
  // False when it was refused or the system could not open it.
  static bool OpenURL(std::string_view url);
  // The UTF-8 text with every byte other than an ASCII letter, a digit or - _ . ~
  // written as %XX (upper-case hexadecimal), so that it cannot end the component early.
  static std::string EscapeDataString(std::string_view url);
  // Opens "mailto:" + recipient + "?subject=" + escaped subject + "&body=" + escaped
  // body. The recipient is taken as it is: it comes from the settings, not from players.
  static bool OpenEmailClient(std::string_view recipient, std::string_view subject, std::string_view body = {});
  // The URL OpenEmailClient opens.
  static std::string MailUrl(std::string_view recipient, std::string_view subject, std::string_view body);
};

}  // namespace Kivo::Extensions
