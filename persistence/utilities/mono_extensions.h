#pragma once

// Small helpers for components: switching objects and components on and off, reading a
// collider's tag or layer as an enumeration, and colouring a run of label text.
//
//   if (MonoExtensions::TagIsEnum(*collision.Collider, EnemyTag::Enemy)) { ... }
//   label->SetText(MonoExtensions::ToTextColor("+15", Color{1, 0.84f, 0, 1}));

#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "persistence/conversions/enum_extensions.h"

namespace Kivo::Extensions {

class MonoExtensions {
 public:
  // Activates or deactivates the component's whole scene object.
  static void SetActiveSceneObject(Engine::Component& component, bool value);
  // Enables or disables that component alone; a collider disabled this way touches nothing.
  static void SetActiveComponent(Engine::Component& behaviour, bool value);

  // The tag of the collider's object, read as a member of TEnum (its zero member when the
  // tag names none), equals `enumValue`.
  template <Engine::NamedEnum TEnum>
  static bool TagIsEnum(const Engine::Component& collider, TEnum enumValue) {
    return EnumExtensions::ToEnumOrDefault(collider.GetTag(), TEnum{}) == enumValue;
  }
  // The same with the name of the object's layer.
  template <Engine::NamedEnum TEnum>
  static bool LayerIsEnum(const Engine::Component& collider, TEnum enumValue) {
    return EnumExtensions::ToEnumOrDefault(collider.GetGameObject().GetLayer(), TEnum{}) == enumValue;
  }

  // "<color=#RRGGBBAA>" + value + "</color>", the labels' colour markup.
  static std::string ToTextColor(std::string_view value, const Engine::Color& color);
};

}  // namespace Kivo::Extensions
