#pragma once

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "engine/scene/deferred_prefab.h"
#include "game/data/window_id.h"

namespace App::Scripts::Services::StaticData {

// One record of the window catalogue, "Services/WindowStaticData".
struct WindowStaticData final : Engine::DataAsset {
  Data::WindowId WindowId = Data::WindowId::None;
  // Its root carries the window's WindowBase component. Read when the window is first
  // opened: a run opens few of the windows.
  Engine::DeferredPrefab<> Template;

  ENGINE_FIELDS(WindowId, Template)
};

}  // namespace App::Scripts::Services::StaticData
