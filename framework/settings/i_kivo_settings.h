#pragma once

namespace Kivo::Services {

// Marks the framework's settings records; a missing one gets the hint that names the
// framework's settings asset.
class IKivoSettings {
 public:
  virtual ~IKivoSettings() = default;
};

}  // namespace Kivo::Services
