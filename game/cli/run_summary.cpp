/*
 * Gathers the run's figures and turns them into one JSON line. Gather reads three sources: the
 * saved progress, with each ready service writing its current part into a local object, the run's
 * tally, and the engine's frame counters and costs. ToJson reads only the summary's own fields, so
 * it can be called at any time after Gather. An empty Saved passes through both steps and shows up
 * as missing keys, not as zeros.
 */
#include "game/cli/run_summary.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/enum.h"
#include "engine/time/frame_cost.h"
#include "engine/time/time.h"
#include "framework/services/single_service.h"
#include "game/progress/progress_data.h"
#include "game/services/currency/i_currency_service.h"
#include "game/services/skills/i_skills_service.h"
#include "game/services/statistics/i_statistics_service.h"
#include "game/tally/run_tally.h"
#include "persistence/save_load/i_save_load_service.h"
#include "persistence/save_load/i_saved_progress.h"

namespace App::Cli {

namespace {

using Scripts::Progress::ProgressData;

template <class TService>
const std::shared_ptr<TService>& Registered() {
  return Kivo::Services::SingleService<TService>::Instance;
}

// Lets the service write its part of the progress, as a save would; one not yet set up
// has no part to write.
template <class TService>
void WriteProgress(ProgressData& progress) {
  const auto& service = Registered<TService>();
  if (!service || !service->IsReady()) return;
  // A service that does not implement ISavedProgress for this data gives null here and leaves the
  // progress as it was.
  if (auto* writer = dynamic_cast<Kivo::Services::SaveLoad::ISavedProgress<ProgressData>*>(service.get())) {
    writer->UpdateProgress(progress);
  }
}

// What the final save stores: nothing before the save/load service is ready.
std::optional<RunSummary::Progress> SavedProgress() {
  const auto& saveLoad = Registered<Kivo::Services::SaveLoad::ISaveLoadService<ProgressData>>();
  if (!saveLoad || !saveLoad->IsReady()) return std::nullopt;
  // The services write into this local object, on top of what the save/load service holds, so
  // figures they have not yet handed over are included.
  ProgressData progress = saveLoad->GetProgressData();
  WriteProgress<Scripts::Services::Statistics::IStatisticsService>(progress);
  WriteProgress<Scripts::Services::Currency::ICurrencyService>(progress);
  WriteProgress<Scripts::Services::Skills::ISkillsService>(progress);
  // The values go by position, in the order Progress declares its fields: Bomb becomes Balance,
  // and Skills starts empty for the loop below.
  RunSummary::Progress saved{progress.PlayTimeSec, progress.Bomb, {}};
  for (const auto& skill : progress.Skills) saved.Skills.emplace_back(Engine::ToString(skill.SkillId), skill.Level);
  return saved;
}

// Tenths of a microsecond are as fine as a frame cost is worth.
double Microseconds(double seconds) { return std::round(seconds * 1e7) / 10.0; }

}  // namespace

RunSummary RunSummary::Gather() {
  RunSummary summary;
  summary.Saved = SavedProgress();
  summary.Kills = Scripts::Tally::RunTally::Kills();
  summary.Throws = Scripts::Tally::RunTally::Throws();
  summary.Purchases = Scripts::Tally::RunTally::Purchases();
  // Set before Frames, which subtracts it: 36000 frames counted with 1200 of them held leave
  // 34800.
  summary.AdFrames = Engine::Time::GetHeldFrameCount();
  summary.Frames = Engine::Time::GetFrameCount() - summary.AdFrames;
  // A cost of 0.00006123 seconds is 612.3 tenths of a microsecond, rounded to 612 and given as
  // 61.2.
  summary.FrameCostAvgUs = Microseconds(Engine::FrameCost::GetAverage());
  summary.FrameCostWorstUs = Microseconds(Engine::FrameCost::GetWorst());
  return summary;
}

std::string RunSummary::ToJson() const {
  // The ordered variant keeps keys as they are inserted, so the order of the statements below is
  // the order of keys in the line.
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  if (Saved) {
    line["playTimeSec"] = Saved->PlayTimeSec;
    line["balance"] = Saved->Balance;
  }
  line["kills"] = Kills;
  line["throws"] = Throws;
  line["purchases"] = Purchases;
  // Saved is tested a second time only to place the skills after the purchases.
  if (Saved) {
    nlohmann::ordered_json skills = nlohmann::ordered_json::object();
    for (const auto& [name, level] : Saved->Skills) skills[name] = level;
    line["skills"] = std::move(skills);
  }
  line["frames"] = Frames;
  line["adFrames"] = AdFrames;
  line["frameCostAvgUs"] = FrameCostAvgUs;
  line["frameCostWorstUs"] = FrameCostWorstUs;
  return line.dump();
}

}  // namespace App::Cli
