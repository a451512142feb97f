#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "framework/factory/i_factory_service.h"
#include "framework/services/service_base.h"
#include "game/static_data/i_static_data_service.h"
#include "game/ui/i_ui_service.h"

namespace App::Scripts::Services::UI {

class UIService final : public Kivo::Services::ServiceBase, public IUIService {
 public:
  void Inject() override;
  void UISceneSetup() override;
  Scripts::UI::IWindowBuilder* CreateWindow(Data::WindowId id) override;
  using IUIService::CreateWindow;

 protected:
  void Init() override;
  Scripts::UI::IWindowBuilder* CreateWindowWithPayload(
      Data::WindowId id, std::string_view payloadType,
      const std::function<bool(Scripts::UI::WindowBase&)>& construct) override;

 private:
  // The window of `id` under this scene's canvas; nullptr, after an error line, when
  // there is none.
  Scripts::UI::WindowBase* LoadWindow(Data::WindowId id);
  bool IsDebug() const { return _settings && _settings->Debug; }

  StaticData::SettingsRecord<StaticData::UISettings> _settings;
  std::shared_ptr<StaticData::IStaticDataService> _staticData;
  std::shared_ptr<Kivo::Services::Factory::IFactoryService> _factory;
  // The canvas of the scene set up last; empty once that scene is gone.
  Engine::Ref<Engine::Transform> _uiTransform;
};

}  // namespace App::Scripts::Services::UI
