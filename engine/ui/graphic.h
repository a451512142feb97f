#pragma once

// Something a canvas draws inside its RectTransform: the base of Image and Text. Its
// Color tints it; RaycastTarget makes it catch the pointer (see EventSystem). A control
// showing its state (a pressed button) multiplies the colour by a state tint of its own,
// so whatever sets Color keeps it.

#include "engine/core/fields.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Engine {

class IGraphics;
class RectTransform;

class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  Color GetStateTint() const { return _stateTint; }
  void SetStateTint(const Color& tint) { _stateTint = tint; }
  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  // nullptr when the object has a plain Transform.
  RectTransform* GetRectTransform() const;
  // Called by its canvas; `alpha` is what the canvas groups above leave of it.
  virtual void Draw(IGraphics& graphics, float alpha) const = 0;

 protected:
  Graphic() = default;
  void Awake() override;
  // The colour to draw with under `alpha`.
  Color Tinted(float alpha) const;

 private:
  Color _color = Color::White();
  Color _stateTint = Color::White();
  bool _raycastTarget = true;

  ENGINE_NAMED_FIELDS((Color, _color), (RaycastTarget, _raycastTarget))
};

}  // namespace Engine
