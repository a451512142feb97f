#include "engine/ui/ui_module.h"

#include "engine/core/screen_cover.h"
#include "engine/ui/event_system.h"

namespace Engine {

void UiModule::BeginFrame() {
  // A tap on a screen cover is the cover's, not the game's.
  if (ScreenCover::IsShown()) return;
  if (EventSystem* system = EventSystem::GetCurrent()) system->Process();
}

}  // namespace Engine
