#include "game/cli/run_summary.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/enum.h"
#include "engine/time/frame_cost.h"
#include "framework/services/single_service.h"
#include "game/progress/progress_data.h"
#include "game/services/currency/i_currency_service.h"
#include "game/services/skills/i_skills_service.h"
#include "game/services/statistics/i_statistics_service.h"
#include "game/tally/run_tally.h"
#include "persistence/save_load/i_saved_progress.h"

namespace App::Cli {

namespace {

using Scripts::Progress::ProgressData;

// Lets the registered service write its part of the progress, as a save would.
template <class TService>
void WriteProgress(ProgressData& progress) {
  const auto& service = Kivo::Services::SingleService<TService>::Instance;
  if (auto* writer = dynamic_cast<Kivo::Services::SaveLoad::ISavedProgress<ProgressData>*>(service.get())) {
    writer->UpdateProgress(progress);
  }
}

// Tenths of a microsecond are as fine as a frame cost is worth.
double Microseconds(double seconds) { return std::round(seconds * 1e7) / 10.0; }

}  // namespace

RunSummary RunSummary::Gather() {
  ProgressData progress;
  WriteProgress<Scripts::Services::Statistics::IStatisticsService>(progress);
  WriteProgress<Scripts::Services::Currency::ICurrencyService>(progress);
  WriteProgress<Scripts::Services::Skills::ISkillsService>(progress);

  RunSummary summary;
  summary.PlayTimeSec = progress.PlayTimeSec;
  summary.Balance = progress.Bomb;
  summary.Kills = Scripts::Tally::RunTally::Kills();
  summary.Throws = Scripts::Tally::RunTally::Throws();
  summary.Purchases = Scripts::Tally::RunTally::Purchases();
  for (const auto& skill : progress.Skills) summary.Skills.emplace_back(Engine::ToString(skill.SkillId), skill.Level);
  summary.Frames = Engine::FrameCost::GetCount();
  summary.FrameCostAvgUs = Microseconds(Engine::FrameCost::GetAverage());
  summary.FrameCostWorstUs = Microseconds(Engine::FrameCost::GetWorst());
  return summary;
}

std::string RunSummary::ToJson() const {
  nlohmann::ordered_json skills = nlohmann::ordered_json::object();
  for (const auto& [name, level] : Skills) skills[name] = level;
  nlohmann::ordered_json line;
  line["playTimeSec"] = PlayTimeSec;
  line["balance"] = Balance;
  line["kills"] = Kills;
  line["throws"] = Throws;
  line["purchases"] = Purchases;
  line["skills"] = std::move(skills);
  line["frames"] = Frames;
  line["frameCostAvgUs"] = FrameCostAvgUs;
  line["frameCostWorstUs"] = FrameCostWorstUs;
  return line.dump();
}

}  // namespace App::Cli
