/*
 * Ties a play-time counter and a step reporter to the life cycle of a service. Inject fetches the
 * static data and the save service, and Init uses them to build both helpers from the settings and
 * the saved seconds. From then on fixed ticks advance the counter, and UpdateProgress copies its
 * seconds into the progress data.
 */
#pragma once

#include <memory>

#include "framework/services/service_base.h"
#include "framework/services/tickables.h"
#include "game/progress/progress_data.h"
#include "game/services/statistics/i_statistics_service.h"
#include "game/services/statistics/new_player_provider.h"
#include "game/services/statistics/play_time_provider.h"
#include "game/static_data/i_static_data_service.h"
#include "persistence/save_load/i_save_load_service.h"
#include "persistence/save_load/i_saved_progress.h"

namespace App::Scripts::Services::Statistics {

// Play time starts from the saved value in Init and grows with every second of game
// time the physics steps reach; the game's reset keeps it.
class StatisticsService final : public Kivo::Services::ServiceBase,
                                public IStatisticsService,
                                public Kivo::Services::SaveLoad::ISavedProgress<Progress::ProgressData>,
                                public Kivo::Services::IFixedTickable {
 public:
  void Inject() override;

  void NewPlayerStep(Data::NewPlayerStep step) override { _newPlayer->SendStep(step); }
  void UpdateProgress(Progress::ProgressData& data) override { _playTime->UpdateProgress(data); }
  void FixedTick() override { _playTime->FixedTick(); }

 protected:
  void Init() override;

 private:
  // Set from Init on: when the static data gives no record, Init puts a default one here.
  StaticData::SettingsRecord<StaticData::StatisticsSettings> _settings;
  std::shared_ptr<StaticData::IStaticDataService> _staticData;
  std::shared_ptr<Kivo::Services::SaveLoad::ISaveLoadService<Progress::ProgressData>> _saveLoad;
  // Null until Init makes it, and used unchecked by FixedTick and UpdateProgress, so Init must run
  // first.
  std::unique_ptr<PlayTimeProvider> _playTime;
  std::unique_ptr<NewPlayerProvider> _newPlayer;
};

}  // namespace App::Scripts::Services::Statistics
