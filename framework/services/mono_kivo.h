#pragma once

// The framework's component base class: a component with NetKivo's service lookup and
// level operations.

#include "engine/scene/component.h"
#include "framework/services/net_kivo.h"

namespace Kivo::Services {

class MonoKivo : public Engine::Component, public NetKivo {};

}  // namespace Kivo::Services
