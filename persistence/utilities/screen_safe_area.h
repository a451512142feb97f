#pragma once

// Fits its UI rectangle to the screen's safe area (the part no notch or rounded corner
// covers) once, when it is created: the anchors become the safe area's corners as
// fractions of the screen. Later changes of orientation or size are not followed.
//
//   {"name": "SafePanel", "transform": {"$type": "RectTransform"},
//    "components": [{"$type": "ScreenSafeArea"}]}

#include "framework/services/mono_kivo.h"

namespace Kivo::Utilities {

class ScreenSafeArea final : public Services::MonoKivo {
 protected:
  void Awake() override;
};

}  // namespace Kivo::Utilities
