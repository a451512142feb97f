#pragma once

// Shows the frames drawn in the last full second on the text label of its object, after
// a translated caption: "FPS: 60". Until the first second has passed it shows 0.
//
//   {"name": "Fps", "transform": {"$type": "RectTransform"},
//    "components": [{"$type": "Text"}, {"$type": "FpsCounter", "_fpsKey": "Fps"}]}

#include <string>

#include "engine/core/fields.h"
#include "framework/services/mono_kivo.h"

namespace Engine {
class Text;
}

namespace Kivo::Utilities {

class FpsCounter final : public Services::MonoKivo {
 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show();

  Engine::Text* _fpsUI = nullptr;
  int _fps = 0;
  int _count = 0;
  // Engine time at which the current second began.
  double _startTime = 0;
  std::string _fpsKey = "Fps";
  std::string _fpsText;

  ENGINE_FIELDS(_fpsKey)
};

}  // namespace Kivo::Utilities
