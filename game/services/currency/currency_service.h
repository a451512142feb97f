/*
 * Keeps the balance as one double and announces its changes through an event. Inject looks up the
 * services, and Init then reads the saved balance through them, so that order matters. Additions
 * go through SetBomb, which holds the limits, while SubBomb checks the balance itself.
 */
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "framework/services/service_base.h"
#include "game/progress/progress_data.h"
#include "game/services/currency/i_currency_service.h"
#include "game/services/skills/i_skills_service.h"
#include "game/static_data/i_static_data_service.h"
#include "persistence/save_load/i_save_load_service.h"
#include "persistence/save_load/i_saved_progress.h"

namespace App::Scripts::Services::Currency {

// Holds the balance: taken from the saved progress in Init, written into it at every save.
class CurrencyService final : public Kivo::Services::ServiceBase,
                              public ICurrencyService,
                              public Kivo::Services::SaveLoad::ISavedProgress<Progress::ProgressData> {
 public:
  void Inject() override;

  Engine::Event<double>& OnBombUpdate() override { return _onBombUpdate; }
  double Bomb() const override { return _bomb; }
  void AddBomb(double bomb) override;
  // A price equal to the balance is paid and leaves 0.
  bool SubBomb(double bomb) override;
  // Without a skills service this adds 0, yet subscribers are still notified.
  void AddBombByKill() override;
  void Reset() override { _bomb = 0; }

  void UpdateProgress(Progress::ProgressData& data) override { data.Bomb = _bomb; }

 protected:
  // Raises no event, so a subscriber reads Bomb() for the starting balance.
  void Init() override;

 private:
  void SetBomb(double bomb);

  StaticData::SettingsRecord<StaticData::CurrencySettings> _settings;
  std::shared_ptr<StaticData::IStaticDataService> _staticData;
  std::shared_ptr<Kivo::Services::SaveLoad::ISaveLoadService<Progress::ProgressData>> _saveLoad;
  std::shared_ptr<Skills::ISkillsService> _skills;
  Engine::Event<double> _onBombUpdate;
  double _bomb = 0;
};

}  // namespace App::Scripts::Services::Currency
