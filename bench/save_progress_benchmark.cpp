// One save of the game's progress: SaveProgress with its three writers (play time,
// balance, eight skill levels), the record's JSON and the store's commit, against a bare
// SQLite WAL commit of the same text in the same run (the floor it builds on). The
// durable save made on pause is measured beside them.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bare_sqlite_store.h"
#include "bench/project_services.h"
#include "bench/temporary_folder.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/game_object.h"
#include "framework/coroutine_runner/coroutine_runner_service.h"
#include "game/progress/progress_data.h"
#include "persistence/preferences/preferences_service.h"
#include "persistence/save_load/save_load_service.h"
#include "persistence/serialization/json_extensions.h"

namespace {

using App::Scripts::Data::SkillId;
using App::Scripts::Progress::ProgressData;
using App::Scripts::Progress::SkillData;
using Kivo::Services::SaveLoad::ISavedProgress;
using Kivo::Services::SaveLoad::ISaveLoadService;
using Kivo::Services::SaveLoad::SaveLoadService;
using Kivo::Services::SaveLoad::SaveType;

// The levels of eight skills.
std::vector<SkillData> EightSkills(std::int32_t level) {
  std::vector<SkillData> skills;
  for (int skill = 1; skill <= 8; ++skill) skills.push_back({static_cast<SkillId>(skill), level + skill});
  return skills;
}

// The three writers of the game, each holding its part as the real one does.
class IPlayTime : public virtual Kivo::Services::IProjectService {};
class PlayTime final : public Kivo::Services::ServiceBase, public IPlayTime, public ISavedProgress<ProgressData> {
 public:
  void UpdateProgress(ProgressData& data) override { data.PlayTimeSec = Seconds; }
  std::int64_t Seconds = 0;
};

class IBalance : public virtual Kivo::Services::IProjectService {};
class Balance final : public Kivo::Services::ServiceBase, public IBalance, public ISavedProgress<ProgressData> {
 public:
  void UpdateProgress(ProgressData& data) override { data.Bomb = Bombs; }
  double Bombs = 0.0;
};

class ISkillLevels : public virtual Kivo::Services::IProjectService {};
class SkillLevels final : public Kivo::Services::ServiceBase, public ISkillLevels, public ISavedProgress<ProgressData> {
 public:
  // A new list at every save, as the skills service makes it.
  void UpdateProgress(ProgressData& data) override { data.Skills = EightSkills(Level); }
  std::int32_t Level = 0;
};

// The game's project services that a save touches, set up and ready.
class SaveSetup {
 public:
  explicit SaveSetup(const std::filesystem::path& dataDirectory) : _services(dataDirectory) {
    auto* host = Engine::GameObject::Create("ProjectContext");
    _services.Register<Kivo::Services::CoroutineRunner::ICoroutineRunnerService>(
        std::make_shared<Kivo::Services::CoroutineRunner::CoroutineRunnerService>(host->GetTransform()));
    _services.Register<Kivo::Services::Preferences::IPreferencesService>(
        std::make_shared<Kivo::Services::Preferences::PreferencesService>());
    _services.Register<ISaveLoadService<ProgressData>>(SaveLoad);
    _services.Register<IPlayTime>(Time);
    _services.Register<IBalance>(Wallet);
    _services.Register<ISkillLevels>(Skills);
    _services.Start();
  }
  SaveSetup(const SaveSetup&) = delete;
  SaveSetup& operator=(const SaveSetup&) = delete;

  bool IsReady() const { return SaveLoad->IsReady() && !Engine::PlayerPrefs::GetFilePath().empty(); }
  // What one more second of play changes.
  void Play() {
    ++Time->Seconds;
    Wallet->Bombs += 1234.25;
    ++Skills->Level;
  }

  const std::shared_ptr<SaveLoadService<ProgressData>> SaveLoad = std::make_shared<SaveLoadService<ProgressData>>();
  const std::shared_ptr<PlayTime> Time = std::make_shared<PlayTime>();
  const std::shared_ptr<Balance> Wallet = std::make_shared<Balance>();
  const std::shared_ptr<SkillLevels> Skills = std::make_shared<SkillLevels>();

 private:
  Bench::ProjectServices _services;
};

void SaveProgressOf(benchmark::State& state, SaveType saveType) {
  const Bench::TemporaryFolder folder;
  SaveSetup setup(folder.Path());
  if (!setup.IsReady()) {
    state.SkipWithError("the services did not start on a store file");
    return;
  }
  for (auto _ : state) {
    setup.Play();
    setup.SaveLoad->SaveProgress(saveType);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_SaveProgress(benchmark::State& state) { SaveProgressOf(state, SaveType::Auto); }
BENCHMARK(BM_SaveProgress)->UseRealTime();

void BM_SaveProgressOnPause(benchmark::State& state) { SaveProgressOf(state, SaveType::Pause); }
BENCHMARK(BM_SaveProgressOnPause)->UseRealTime();

// A record of the same size, its text made once, committed into a bare store.
void BM_BareSqliteWalCommitOfTheProgress(benchmark::State& state) {
  const Bench::TemporaryFolder folder;
  Bench::BareStore store(folder.Path() / "bare.sqlite3");
  const std::string text = Kivo::Extensions::JsonExtensions::ToJson(ProgressData{3600, 4443300.0, EightSkills(3600)});
  for (auto _ : state) {
    if (!store.Commit("ProgressData", text)) {
      state.SkipWithError("a bare commit failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareSqliteWalCommitOfTheProgress)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
