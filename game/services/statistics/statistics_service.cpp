#include "game/services/statistics/statistics_service.h"

namespace App::Scripts::Services::Statistics {

using Kivo::Services::SaveLoad::ISaveLoadService;

void StatisticsService::Inject() {
  _staticData = GetService<StaticData::IStaticDataService>();
  _saveLoad = GetService<ISaveLoadService<Progress::ProgressData>>();
}

void StatisticsService::Init() {
  if (_staticData) _settings = _staticData->StatisticsSettings();
  // A missing settings asset has been reported by the static data; its defaults serve.
  if (!_settings) _settings = std::make_shared<const StaticData::StatisticsSettings>();
  const std::int64_t playTimeSec = _saveLoad ? _saveLoad->GetProgressData().PlayTimeSec : 0;
  _playTime = std::make_unique<PlayTimeProvider>(_settings->Debug, playTimeSec);
  _newPlayer = std::make_unique<NewPlayerProvider>(_settings->Debug);
}

}  // namespace App::Scripts::Services::Statistics
