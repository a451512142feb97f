/*
 * Forks a writer process that saves in a loop until the store kills it, then opens the same store
 * in the parent and checks that one whole record is left. The writer sends the number of each
 * finished save through a pipe, so the parent knows how far it came. Rounds share one data
 * directory, and each writer goes on from the number the round before left there.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/task.h"
#include "engine/prefs/player_prefs.h"
#include "framework/services/service.h"
#include "persistence/preferences/preferences_service.h"
#include "persistence/save_load/save_load_service.h"
#include "persistence/serialization/json_extensions.h"
#include "tests/common/faulty_vfs.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {
namespace {

using Engine::PlayerPrefs;
using Services::ServiceType;
using Services::SaveLoad::ISavedProgress;
using Services::SaveLoad::ISaveLoadService;
using Services::SaveLoad::SaveLoadService;
using Services::SaveLoad::SaveType;

struct Level {
  std::int32_t Id = 0;
  std::int32_t Value = 0;
  ENGINE_FIELDS(Id, Value)
};

struct Progress {
  std::int64_t PlayTimeSec = 0;
  double Bomb = 0.0;
  std::vector<Level> Skills;
  ENGINE_FIELDS(PlayTimeSec, Bomb, Skills)
};

// Every field follows from the save's number, so a record mixed from two saves shows.
Progress ProgressOfSave(std::int64_t save) {
  // Save 9 gives Bomb 3.0 and, as 9 % 7 is 2, the skills {1, 9} and {2, 9}. The list's length
  // changes from save to save, so the stored texts differ in size too.
  Progress progress{save, static_cast<double>(save) / 3.0, {}};
  for (std::int32_t id = 1; id <= static_cast<std::int32_t>(save % 7); ++id) {
    progress.Skills.push_back({id, static_cast<std::int32_t>(save)});
  }
  return progress;
}

class IPlayService : public virtual Services::IProjectService {};
class PlayService final : public Services::ServiceBase, public IPlayService, public ISavedProgress<Progress> {
 public:
  void UpdateProgress(Progress& data) override { data = ProgressOfSave(Save); }
  std::int64_t Save = 0;
};

// Loads the progress as the game does, then saves the next one again and again, telling
// `reportFd` the number of each save that returned. Never returns: the store's `killAt`-th
// write or sync after the first save kills it.
[[noreturn]] void RunProgressWriter(const std::filesystem::path& resources, const std::filesystem::path& data,
                                    int reportFd, int killAt) {
  auto& vfs = Engine::Testing::FaultyVfs::Instance();
  Engine::ApplicationOptions options;
  options.ResourcesRoot = resources;
  options.DataDirectory = data;
  Engine::Application application(options);
  // _exit ends the child without running the destructors and exit handlers it copied from the
  // parent. The codes 2, 3 and 4 tell the failed steps apart in the status the parent prints.
  if (PlayerPrefs::GetFilePath().empty()) _exit(2);
  auto settings = std::make_shared<Settings::KivoSettings>();
  const auto container = std::make_shared<Services::Service>(settings);
  container->RegisterSingle<Services::Preferences::IPreferencesService>(
      std::make_shared<Services::Preferences::PreferencesService>(), ServiceType::Project);
  auto saveLoad = std::make_shared<SaveLoadService<Progress>>();
  container->RegisterSingle<ISaveLoadService<Progress>>(saveLoad, ServiceType::Project);
  auto play = std::make_shared<PlayService>();
  container->RegisterSingle<IPlayService>(play, ServiceType::Project);
  container->SetupFromBehaviourAsync(ServiceType::Project).Detach();
  if (!saveLoad->IsReady()) _exit(3);
  // The play time doubles as the save's number, so the loaded record tells where to go on.
  play->Save = saveLoad->GetProgressData().PlayTimeSec;
  const std::int64_t first = play->Save + 1;
  while (true) {
    ++play->Save;
    // Half of the saves are durable ones, as on pause.
    saveLoad->SaveProgress(play->Save % 2 == 0 ? SaveType::Pause : SaveType::Auto);
    // Sent only after SaveProgress returned. A kill inside a save therefore leaves that save
    // unreported, though the store may already hold it.
    if (write(reportFd, &play->Save, sizeof play->Save) != sizeof play->Save) _exit(4);
    // Armed after the first report, so a writer that starts properly gets at least one number to
    // the parent.
    if (play->Save == first) vfs.KillAt(killAt);
  }
}

class SaveLoadKillTest : public FrameworkFixture {};

TEST_F(SaveLoadKillTest, AWriterKilledAtAnyInstantLeavesTheProgressOfTheLastSaveOrOfTheSaveUnderWay) {
  constexpr int kRounds = 20;
  CopyProjectResources("Kivo");
  const auto seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Durable saves checkpoint, so a short reach already meets every kind of write.
  std::uniform_int_distribution<int> killPoint(0, 400);
  Engine::Testing::FaultyVfs::Instance().Heal();
  std::int64_t previous = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const int killAt = killPoint(random);
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
      close(report[0]);
      RunProgressWriter(ResourcesRoot(), DataDirectory(), report[1], killAt);
    }
    // The parent's copy of the write end has to go, or the reads below would never meet the end of
    // the pipe after the writer's death.
    close(report[1]);
    std::int64_t first = 0;
    const bool saved = read(report[0], &first, sizeof first) == sizeof first;
    // Without a first report the writer may still be running, and waitpid would then wait for
    // ever.
    if (!saved) kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    std::int64_t last = first;
    // The pipe keeps what the dead writer sent. With nothing after the first number, `last` stays
    // at `first`.
    for (std::int64_t reported = 0; read(report[0], &reported, sizeof reported) == sizeof reported;) last = reported;
    close(report[0]);
    ASSERT_TRUE(saved) << "the writer could not start, exit status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(first, previous + 1) << "the restarted writer read the progress it had left";

    ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
    const std::string stored = PlayerPrefs::GetString("ProgressData");
    EXPECT_FALSE(PlayerPrefs::HasKey("ProgressData.damaged"));
    PlayerPrefs::Close();
    Progress progress;
    ASSERT_NO_THROW(progress = Extensions::JsonExtensions::FromJson<Progress>(stored)) << stored;
    // If 14 was the last number reported, the store may hold 14, or 15 when the kill came after
    // the commit but before the report.
    EXPECT_TRUE(progress.PlayTimeSec == last || progress.PlayTimeSec == last + 1)
        << "stored save " << progress.PlayTimeSec << ", last save returned " << last;
    EXPECT_EQ(Extensions::JsonExtensions::ToJson(progress),
              Extensions::JsonExtensions::ToJson(ProgressOfSave(progress.PlayTimeSec)))
        << "one save's record, whole";
    previous = progress.PlayTimeSec;
  }
  // Twenty rounds that each kept only their first save would end at exactly 20, so a larger number
  // proves that some writer got further.
  EXPECT_GT(previous, kRounds) << "the writers saved more than once a round";
}

}  // namespace
}  // namespace Kivo::Testing
