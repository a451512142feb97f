#pragma once

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "engine/scene/prefab_json.h"

namespace App::Scripts::Services::StaticData {

// Loaded from "Services/UISettings".
struct UISettings final : Engine::DataAsset {
  bool Debug = false;
  // Created once per scene: the UI camera, and the canvas the windows go under. Their
  // roots carry the UICamera and UICanvas components.
  Engine::Prefab<> UICamera;
  Engine::Prefab<> UICanvas;

  ENGINE_FIELDS(Debug, UICamera, UICanvas)
};

}  // namespace App::Scripts::Services::StaticData
