#pragma once

// The application-services SDK's application object: the default one connects every
// service of the SDK to the application's project.

#include <string>

namespace Platform::AppServices {

struct FirebaseApp {
  static constexpr const char* kDefaultName = "[DEFAULT]";

  std::string Name = kDefaultName;
  std::string ProjectId;
  std::string AppId;
};

}  // namespace Platform::AppServices
