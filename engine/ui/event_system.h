#pragma once

// Sends the pointer to the UI. One per scene:
//
//   {"name": "EventSystem", "components": [{"$type": "EventSystem", "DragThreshold": 10}]}
//
// Each frame, before any component's Update (UiModule runs it at the start of the frame,
// after the window module has read input), it finds the graphics under the pointer and
// delivers presses, releases, clicks, drags and the mouse wheel to the handlers there
// (see pointer_handlers.h). It looks again only when the pointer moved, went down or up,
// or scrolled: in between, what lay under it stays the answer. A press that lands on the UI makes
// IsPointerOverGameObject() true in that same frame, so the game can leave it alone:
//
//   auto* events = Engine::EventSystem::GetCurrent();
//   if (Engine::Input::GetPrimaryPointerDown() && !(events && events->IsPointerOverGameObject())) Throw();

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event_data.h"

namespace Engine {

class Graphic;

class EventSystem final : public Component {
 public:
  // The most recently enabled running event system; nullptr when there is none.
  static EventSystem* GetCurrent();

  float GetDragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

  // The pointer is over a graphic that takes raycasts, as of its last move or press.
  bool IsPointerOverGameObject() const { return _pointerOverUi; }

  // The graphics under `screenPoint` that take raycasts, topmost first: the highest
  // canvas, and in it the last drawn.
  static std::vector<Graphic*> RaycastAll(const Vector2& screenPoint);

  // One frame of pointer handling; UiModule calls it.
  void Process();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Press(GameObject* over, const PointerEventData& event);
  void Drag(const PointerEventData& event);
  void Release(GameObject* over, const PointerEventData& event);
  void Scroll(GameObject* over, const PointerEventData& event);
  void CancelPress(const PointerEventData& event);

  float _dragThreshold = 10.0f;
  bool _pointerOverUi = false;
  // The last raycast: where, and the topmost object it hit.
  bool _hasRaycast = false;
  Vector2 _raycastPosition{0.0f};
  Ref<GameObject> _over;
  bool _pressing = false;
  bool _dragging = false;
  bool _eligibleForClick = false;
  Vector2 _pressPosition{0.0f};
  Vector2 _lastPosition{0.0f};
  Ref<Component> _pressTarget;
  Ref<Component> _dragTarget;

  ENGINE_NAMED_FIELDS((DragThreshold, _dragThreshold))
};

}  // namespace Engine
