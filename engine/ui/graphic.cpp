/*
 * Gives a drawable component its rectangle and final colour; without a RectTransform, Awake logs
 * an error but the component lives on, so callers of GetRectTransform must handle nullptr.
 */
#include "engine/ui/graphic.h"

#include "engine/console/console.h"
#include "engine/core/type_name.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const { return GetTransform().AsRectTransform(); }

void Graphic::Awake() {
  if (GetRectTransform() != nullptr) return;
  Console::LogError(ClassName(*this) + " on '" + GetName() +
                    "' draws nothing: its object needs \"transform\": {\"$type\": \"RectTransform\"}");
}

Color Graphic::Tinted(float alpha) const {
  // Color alpha 0.8, state tint alpha 1 and `alpha` 0.5 give 0.4.
  return {_color.r * _stateTint.r, _color.g * _stateTint.g, _color.b * _stateTint.b, _color.a * _stateTint.a * alpha};
}

}  // namespace Engine
