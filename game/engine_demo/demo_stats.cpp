/*
 * Registers DemoStats as a component and adds no behaviour to it.
 */
#include "game/engine_demo/demo_stats.h"

#include "engine/scene/component_registry.h"

namespace App::EngineDemo {

ENGINE_COMPONENT(DemoStats)

}  // namespace App::EngineDemo
