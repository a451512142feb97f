/*
 * Schedules the drop's own removal when it awakes; Vanish destroys the whole game object, not just
 * this component.
 */
#include "samples/engine_demo/demo_drop.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"

namespace Samples::EngineDemo {

ENGINE_COMPONENT(DemoDrop)

void DemoDrop::Awake() { Invoke(&DemoDrop::Vanish, _lifetime); }

void DemoDrop::Vanish() { Engine::Destroy(GetGameObject()); }

}  // namespace Samples::EngineDemo
