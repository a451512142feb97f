#pragma once

// A statistics service that only records the new player's steps it is told of.

#include <vector>

#include "framework/services/service_base.h"
#include "game/services/statistics/i_statistics_service.h"

namespace App::Testing {

class RecordingStatisticsService final : public Kivo::Services::ServiceBase,
                                         public Scripts::Services::Statistics::IStatisticsService {
 public:
  std::vector<Scripts::Data::NewPlayerStep> Steps;

  void NewPlayerStep(Scripts::Data::NewPlayerStep step) override { Steps.push_back(step); }
};

}  // namespace App::Testing
