#pragma once

namespace App::Scripts::Data {

// Ad placements the game passes to the mediation service.
struct PlacementConstants {
  static constexpr const char* Unknown = "Unknown";
  static constexpr const char* DoubleBalance = "DoubleBalance";
  static constexpr const char* InterEveryMin = "InterEveryMin";
};

}  // namespace App::Scripts::Data
