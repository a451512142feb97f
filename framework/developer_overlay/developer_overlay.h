#pragma once

// The developer's overlay over the game: what the frames cost lately, the registered
// services with their scope and readiness, and how many routines, objects and physics
// bodies are live. F3 shows and hides it. Hidden, it does nothing in a frame but look for
// the key; shown, it notes every frame's cost and rewrites its text a few times a second.
// It survives scene changes and lets every tap through to the game.
//
//   Kivo::Developer::DeveloperOverlay::Create(/*shown=*/false);   // from its template
//
//   {"$type": "DeveloperOverlay", "_panel": {"$ref": "Panel"}, "_box": {"$ref": "Panel/Box"},
//    "_report": {"$ref": "Panel/Box/Report"}, "_refreshInterval": 0.25}
//
// The box grows and shrinks with the report, which stretches inside it.

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/developer_overlay/frame_cost_window.h"
#include "framework/services/mono_kivo.h"

namespace Kivo::Developer {

class DeveloperOverlay final : public Services::MonoKivo {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/Kivo/DeveloperOverlay";

  // A new overlay from its template; nullptr after an error line when the template is
  // missing or carries no overlay.
  static DeveloperOverlay* Create(bool shown);

  bool IsShown() const;
  void SetShown(bool shown);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void NoteLatestFrame();
  void Refresh();

  Engine::Ref<Engine::GameObject> _panel;
  Engine::Ref<Engine::RectTransform> _box;
  Engine::Ref<Engine::Text> _report;
  // Seconds of the run's clock between two rewrites of the text.
  float _refreshInterval = 0.25f;
  FrameCostWindow _costs{2.0};
  double _refreshedAt = 0;

  ENGINE_FIELDS(_panel, _box, _report, _refreshInterval)
};

}  // namespace Kivo::Developer
