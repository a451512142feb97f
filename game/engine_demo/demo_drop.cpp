/*
 * Schedules its own removal on waking, so the object lasts _lifetime seconds and then destroys
 * itself.
 */
#include "game/engine_demo/demo_drop.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"

namespace App::EngineDemo {

ENGINE_COMPONENT(DemoDrop)

void DemoDrop::Awake() { Invoke(&DemoDrop::Vanish, _lifetime); }

void DemoDrop::Vanish() { Engine::Destroy(GetGameObject()); }

}  // namespace App::EngineDemo
