/*
 * Builds the scene's UI and opens windows in it. UISceneSetup makes the camera and canvas from the
 * settings and remembers the canvas transform, under which LoadWindow instantiates a window's
 * template. Both ways of creating a window go through LoadWindow and differ in how they construct
 * the result, so the canvas has to be set up first.
 */
#include "game/ui/ui_service.h"

#include <fmt/format.h>

#include <string>

#include "engine/resources/resources.h"
#include "engine/scene/instantiate.h"
#include "game/static_data/static_data_extensions.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_canvas.h"
#include "game/ui/windows/window_base.h"

namespace App::Scripts::Services::UI {

using Scripts::UI::IWindow;
using Scripts::UI::IWindowBuilder;
using Scripts::UI::WindowBase;

void UIService::Inject() {
  _staticData = GetService<StaticData::IStaticDataService>();
  _factory = GetService<Kivo::Services::Factory::IFactoryService>();
}

// Needs Inject to have run; without the static data service _settings stays empty and UISceneSetup
// reports it.
void UIService::Init() {
  if (_staticData) _settings = _staticData->UISettings();
}

void UIService::UISceneSetup() {
  if (!_settings || !_factory) {
    Error("No UI settings or factory: this scene has no UI canvas", true);
    return;
  }
  Engine::GameObject* camera = _factory->Instantiate(_settings->UICamera);
  Engine::GameObject* canvas = _factory->Instantiate(_settings->UICanvas);
  if (camera == nullptr || canvas == nullptr) return;
  auto* uiCanvas = canvas->GetComponent<Scripts::UI::UICanvas>();
  if (uiCanvas == nullptr) {
    Error("The UI canvas template '" + _settings->UICanvas.Get()->GetPath() + "' carries no 'UICanvas'", true);
    return;
  }
  const auto* uiCamera = camera->GetComponent<Scripts::UI::UICamera>();
  // A camera template without a UICamera is no error: Construct gets null and the canvas draws as
  // an overlay.
  uiCanvas->Construct(uiCamera != nullptr ? uiCamera->Camera() : nullptr);
  // Comes after the early returns, so a setup that fails does not record its canvas as the
  // windows' parent.
  _uiTransform = &canvas->GetTransform();
  Debug("UI scene setup", IsDebug());
}

WindowBase* UIService::LoadWindow(Data::WindowId id) {
  const auto record = StaticData::StaticDataExtensions::GetStaticData(id);
  if (!record) return nullptr;
  Engine::Transform* parent = _uiTransform.Get();
  // Checked before the template is loaded, so a missing canvas costs no load.
  if (parent == nullptr) {
    Error(
        fmt::format("No UI canvas in this scene for the window '{0}': run 'UISceneSetup' first", Engine::ToString(id)),
        true);
    return nullptr;
  }
  if (!_factory) return nullptr;
  std::string failure;
  const auto windowTemplate = record->Template.Load(failure);
  if (!windowTemplate) {
    // The line the catalogue gave such a record when it still read the templates at start.
    Error(Engine::LoadFailure{record->GetPath(), record->GetFile(), "'Template': " + failure, {}}.Message(), true);
    return nullptr;
  }
  Engine::GameObject* copy = _factory->Instantiate(windowTemplate, *parent);
  if (copy == nullptr) return nullptr;
  auto* window = copy->GetComponent<WindowBase>();
  if (window == nullptr) {
    Error(fmt::format("The template of the window '{0}' carries no 'WindowBase'", Engine::ToString(id)), true);
    // Removes the copy, which would otherwise stay under the canvas. `window` is null here, so the
    // caller gets nullptr.
    Engine::Destroy(*copy);
  }
  return window;
}

IWindowBuilder* UIService::CreateWindow(Data::WindowId id) {
  WindowBase* window = LoadWindow(id);
  if (window == nullptr) return nullptr;
  Debug(fmt::format("Created window by '{0}'", Engine::ToString(id)), IsDebug());
  if (auto* constructed = dynamic_cast<IWindow*>(window)) {
    constructed->Construct();
  } else {
    // Only a warning: the window stays and is returned without Construct having run.
    Warning(fmt::format("Window '{0}' is not of type 'IWindow'", Engine::ToString(id)), true);
  }
  return window;
}

IWindowBuilder* UIService::CreateWindowWithPayload(Data::WindowId id, std::string_view payloadType,
                                                   const std::function<bool(WindowBase&)>& construct) {
  WindowBase* window = LoadWindow(id);
  if (window == nullptr) return nullptr;
  Debug(fmt::format("Created window by '{0}' with payload '{1}'", Engine::ToString(id), payloadType), IsDebug());
  // The payload is moved into the window, so `construct` may be called only once. False means the
  // window takes no payload of this type; it is still returned, as instantiated.
  if (!construct(*window)) {
    Warning(fmt::format("Window '{0}' is not of type 'IWindow<{1}>'", Engine::ToString(id), payloadType), true);
  }
  return window;
}

}  // namespace App::Scripts::Services::UI
