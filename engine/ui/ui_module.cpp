#include "engine/ui/ui_module.h"

#include "engine/ui/event_system.h"

namespace Engine {

void UiModule::BeginFrame() {
  if (EventSystem* system = EventSystem::GetCurrent()) system->Process();
}

}  // namespace Engine
