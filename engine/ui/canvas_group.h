#pragma once

// Settings for a whole subtree of the UI: Alpha multiplies the alpha of every graphic
// under it, Interactable false turns off the buttons and sliders under it, and
// BlocksRaycasts false lets the pointer pass through everything under it.
//
//   {"$type": "CanvasGroup", "Alpha": 0.5, "Interactable": false, "BlocksRaycasts": true}

#include "engine/core/fields.h"
#include "engine/scene/component.h"

namespace Engine {

class CanvasGroup final : public Component {
 public:
  float GetAlpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool GetBlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  // Whether no running group on `object` or above it turns interaction off.
  static bool AllowInteraction(const GameObject& object);

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;

  ENGINE_NAMED_FIELDS((Alpha, _alpha), (Interactable, _interactable), (BlocksRaycasts, _blocksRaycasts))
};

}  // namespace Engine
