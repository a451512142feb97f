/*
 * Turns the state of the primary pointer into calls on UI components. Process finds the object
 * under the pointer, then runs press, drag, release and scroll in that order, each looking up the
 * handler on that object or its nearest ancestor. The press and drag targets chosen at pointer
 * down are kept until release, even when the pointer leaves them. Handlers may disable or destroy
 * objects, this system included, so targets are held by Ref and resolved again before use.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

ENGINE_COMPONENT(EventSystem)

namespace {

std::vector<Ref<EventSystem>>& EnabledSystems() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}

// The first running component answering Handler on `object` or its nearest ancestor.
template <class Handler>
Component* FindHandler(GameObject* object) {
  for (GameObject* node = object; node != nullptr; node = node->ParentObject()) {
    for (const auto& component : node->Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr) return component.get();
    }
  }
  return nullptr;
}

// Checked at each call, so a target destroyed or disabled since the press yields null and is
// skipped.
template <class Handler>
Handler* As(const Ref<Component>& target) {
  Component* component = target.Get();
  return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

}  // namespace

EventSystem* EventSystem::GetCurrent() {
  auto& systems = EnabledSystems();
  // The system enabled last wins; when it is disabled, the one before it takes over.
  return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::OnEnable() { EnabledSystems().push_back(this); }

void EventSystem::OnDisable() {
  std::erase(EnabledSystems(), Ref<EventSystem>(this));
  // A press in progress ends here, without a click.
  if (_pressing) CancelPress({Input::GetPointerPosition(), Vector2(0.0f), _pressPosition, Vector2(0.0f)});
  _pointerOverUi = false;
  _hasRaycast = false;
  _over = {};
  _pressing = _dragging = false;
  _dragTarget = {};
}

std::vector<Graphic*> EventSystem::RaycastAll(const Vector2& screenPoint) {
  std::vector<Graphic*> hits;
  for (const Canvas* canvas : Canvas::GetRenderingCanvases()) canvas->Raycast(screenPoint, hits);
  // Canvases append in drawing order, so reversing puts the topmost graphic first, which is the
  // one Process takes.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

void EventSystem::Process() {
  const Vector2 position = Input::GetPointerPosition();
  const bool pointerEvent =
      Input::GetPrimaryPointerDown() || Input::GetPrimaryPointerUp() || Input::GetScrollDelta() != Vector2(0.0f);
  // What lies under a pointer that neither moved nor did anything is what lay there.
  if (!_hasRaycast || pointerEvent || position != _raycastPosition) {
    const auto hits = RaycastAll(position);
    _over = hits.empty() ? nullptr : &hits.front()->GetGameObject();
    _raycastPosition = position;
    _hasRaycast = true;
  }
  GameObject* over = _over.Get();
  _pointerOverUi = over != nullptr;

  // A handler may destroy this system, so each later step tests this before touching a member.
  const Ref<EventSystem> alive(this);
  PointerEventData event{position, position - _lastPosition, _pressPosition, Input::GetScrollDelta()};
  if (Input::GetPrimaryPointerDown()) {
    Press(over, event);
    // Where a touch lands is no movement.
    event.Delta = Vector2(0.0f);
    // The event was built before Press stored the new position and still carries the old one.
    event.PressPosition = _pressPosition;
  }
  if (alive && _pressing) Drag(event);
  if (alive && Input::GetPrimaryPointerUp()) Release(over, event);
  if (alive && event.ScrollDelta != Vector2(0.0f)) Scroll(over, event);
  if (alive) _lastPosition = position;
}

void EventSystem::Press(GameObject* over, const PointerEventData& event) {
  _pressing = true;
  _dragging = false;
  _eligibleForClick = true;
  _pressPosition = event.Position;
  // A press that cannot go down on anything may still click something.
  Component* target = FindHandler<IPointerDownHandler>(over);
  // Remembering the click handler lets Release compare it with what lies under the pointer then.
  if (target == nullptr) target = FindHandler<IPointerClickHandler>(over);
  _pressTarget = target;
  _dragTarget = FindHandler<IDragHandler>(over);
  if (auto* handler = As<IPointerDownHandler>(_pressTarget)) handler->OnPointerDown(event);
}

void EventSystem::Drag(const PointerEventData& event) {
  auto* handler = As<IDragHandler>(_dragTarget);
  if (handler == nullptr || event.Delta == Vector2(0.0f)) return;
  if (!_dragging) {
    // Measured from where the press began, not per frame, so many small movements add up to a
    // drag.
    const bool farEnough = glm::length(event.Position - _pressPosition) >= _dragThreshold;
    if (handler->UsesDragThreshold() && !farEnough) return;
    _dragging = true;
    // A drag taken by another component, such as one above a pressed button, ends the press
    // without a click. When both targets are the same component, the press goes on and can still
    // click.
    if (_pressTarget.Get() != _dragTarget.Get()) CancelPress(event);
    handler->OnBeginDrag(event);
    // OnBeginDrag may have disabled or destroyed the target, so it is looked up again.
    handler = As<IDragHandler>(_dragTarget);
    if (handler == nullptr) return;
  }
  handler->OnDrag(event);
}

void EventSystem::CancelPress(const PointerEventData& event) {
  _eligibleForClick = false;
  if (auto* handler = As<IPointerUpHandler>(_pressTarget)) handler->OnPointerUp(event);
  _pressTarget = {};
}

void EventSystem::Release(GameObject* over, const PointerEventData& event) {
  // The targets are copied and the members cleared before any handler runs, so a handler that
  // disables this system finds no press to cancel, and the calls below touch no members.
  const Ref<Component> pressed = _pressTarget;
  const Ref<Component> dragged = _dragTarget;
  // A click needs the release to resolve to the component that took the press; moving off a child
  // but staying over the same handler still counts.
  const bool click = _eligibleForClick && pressed && FindHandler<IPointerClickHandler>(over) == pressed.Get();
  const bool wasDragging = _dragging;
  _pressing = _dragging = _eligibleForClick = false;
  _pressTarget = {};
  _dragTarget = {};
  if (auto* handler = As<IPointerUpHandler>(pressed)) handler->OnPointerUp(event);
  if (click) {
    if (auto* handler = As<IPointerClickHandler>(pressed)) handler->OnPointerClick(event);
  }
  if (wasDragging) {
    if (auto* handler = As<IDragHandler>(dragged)) handler->OnEndDrag(event);
  }
}

void EventSystem::Scroll(GameObject* over, const PointerEventData& event) {
  if (auto* handler = dynamic_cast<IScrollHandler*>(FindHandler<IScrollHandler>(over))) handler->OnScroll(event);
}

}  // namespace Engine
