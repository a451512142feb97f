/*
 * Forwards a component's name, enabling and timed work to its game object and that object's world,
 * so everything here except the destructor needs the component to be attached first.
 */
#include "engine/scene/component.h"

#include "engine/routines/routine_scheduler.h"
#include "engine/scene/world.h"

namespace Engine {

Component::~Component() {
  // A component destroyed before it was attached still has a null object.
  if (_gameObject != nullptr) _gameObject->ForgetLookups();
}

const std::string& Component::GetName() const { return _gameObject->GetName(); }
const std::string& Component::GetTag() const { return _gameObject->GetTag(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  // Stored before the world is told, so that IsEnabled already gives the new value during the
  // notification.
  _enabled = enabled;
  _gameObject->_world->OnEnabledChanged(*this);
}

Coroutine Component::StartCoroutine(Routine routine) {
  return _gameObject->_world->Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& coroutine) { _gameObject->_world->Routines().Stop(coroutine); }

void Component::StopAllCoroutines() { _gameObject->_world->Routines().StopAll(*this); }

void Component::InvokeAfter(float delay, std::function<void()> call) {
  _gameObject->_world->Routines().Invoke(*this, delay, std::move(call));
}

void Component::CancelInvoke() { _gameObject->_world->Routines().CancelInvokes(*this); }

}  // namespace Engine
