#include "game/cli/run_trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/console/console.h"
#include "engine/core/enum.h"
#include "engine/core/screen_cover.h"
#include "engine/time/time.h"
#include "framework/services/single_service.h"
#include "game/cli/run_summary.h"
#include "game/services/currency/i_currency_service.h"
#include "game/services/skills/i_skills_service.h"

namespace App::Cli {

namespace {

using Kivo::Services::SingleService;
using Scripts::Services::Currency::ICurrencyService;
using Scripts::Services::Skills::ISkillsService;

// Thousandths are as fine as a moment or an amount of bombs is worth reading, and keep
// the sums' rounding noise out of the lines.
double Thousandths(double value) { return std::round(value * 1000) / 1000; }

// A failed stream call that left errno unset still failed.
int LastError() { return errno != 0 ? errno : EIO; }

}  // namespace

std::shared_ptr<RunTrace> RunTrace::Open(const std::filesystem::path& file) {
  std::FILE* opened = std::fopen(file.c_str(), "w");
  if (opened == nullptr) {
    Engine::Console::LogError("No trace written to '" + file.string() + "': " + std::strerror(errno));
    return nullptr;
  }
  return std::shared_ptr<RunTrace>(new RunTrace(file, opened));
}

RunTrace::RunTrace(std::filesystem::path path, std::FILE* file) : _path(std::move(path)), _file(file) {}

void RunTrace::EndFrame() {
  const auto& currency = SingleService<ICurrencyService>::Instance;
  if (currency && SingleService<ISkillsService>::Instance) {
    const double spent = FollowPurchases();
    const double balance = currency->Bomb();
    // What the frame earned is the balance's rise plus what it spent; the reset's fall
    // earns nothing.
    const double earned = balance - _balance + spent;
    if (_seenGame && earned > 0) (_covered ? _reward : _income) += earned;
    _balance = balance;
    _seenGame = true;
  } else {
    _seenGame = false;
  }
  _covered = Engine::ScreenCover::IsShown();
  const double now = Engine::Time::GetRealtimeSinceStartup();
  while (now >= static_cast<double>(_nextSecond) - 1e-9) WriteSecond(_nextSecond++);
}

// The shop sells one level per tap, so a level one higher than the last frame's is a
// purchase at the price asked then; any other change (the reset) is taken as it is.
double RunTrace::FollowPurchases() {
  const auto& skills = SingleService<ISkillsService>::Instance->Skills();
  const bool followed = _seenGame && _skills.size() == skills.size();
  _skills.resize(skills.size());
  double spent = 0;
  for (std::size_t i = 0; i < skills.size(); ++i) {
    const auto& skill = *skills[i];
    SkillSeen& seen = _skills[i];
    const std::int32_t level = skill.Level();
    if (followed && level == seen.Level) continue;
    if (followed && level == seen.Level + 1) {
      nlohmann::ordered_json line;
      line["t"] = Thousandths(Engine::Time::GetRealtimeSinceStartup());
      line["purchase"] = Engine::ToString(skill.SkillId());
      line["level"] = level;
      line["price"] = seen.Price;
      WriteLine(line.dump());
      spent += seen.Price;
    }
    seen = {level, skill.GetPrice()};
  }
  return spent;
}

void RunTrace::WriteSecond(std::int64_t second) {
  const RunSummary now = RunSummary::Gather();
  nlohmann::ordered_json line;
  line["t"] = second;
  // Before the game's services are set up there is no progress to show yet.
  if (now.Saved) {
    line["playTimeSec"] = now.Saved->PlayTimeSec;
    line["balance"] = now.Saved->Balance;
  }
  line["income"] = Thousandths(_income);
  line["reward"] = Thousandths(_reward);
  line["kills"] = now.Kills;
  if (now.Saved) {
    nlohmann::ordered_json skills = nlohmann::ordered_json::object();
    for (const auto& [name, level] : now.Saved->Skills) skills[name] = level;
    line["skills"] = std::move(skills);
  }
  line["ad"] = Engine::ScreenCover::IsShown();
  WriteLine(line.dump());
  _income = 0;
  _reward = 0;
}

void RunTrace::WriteLine(const std::string& line) {
  if (_writeError != 0 || !_file) return;
  if (std::fputs(line.c_str(), _file.get()) < 0 || std::fputc('\n', _file.get()) == EOF) _writeError = LastError();
}

bool RunTrace::Finish() {
  if (_file) {
    if (std::fflush(_file.get()) != 0 && _writeError == 0) _writeError = LastError();
    if (std::fclose(_file.release()) != 0 && _writeError == 0) _writeError = LastError();
  }
  if (_writeError == 0) return true;
  Engine::Console::LogError("The trace '" + _path.string() + "' is incomplete: " + std::strerror(_writeError));
  return false;
}

}  // namespace App::Cli
