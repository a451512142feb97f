/*
 * Registers the hit-counting component with the engine's component registry.
 */
#include "samples/engine_demo/demo_stats.h"

#include "engine/scene/component_registry.h"

namespace Samples::EngineDemo {

ENGINE_COMPONENT(DemoStats)

}  // namespace Samples::EngineDemo
