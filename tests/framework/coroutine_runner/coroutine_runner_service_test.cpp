/*
 * Starts routines through the service on a host object and checks how long they live and which
 * lines are logged. Each test calls Start first, which writes the settings before the service is
 * built.
 */
#include "framework/coroutine_runner/coroutine_runner_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/task.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {
namespace {

using Services::CoroutineRunner::CoroutineRunnerService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Never ends by itself, so only a stop or the loss of its host can freeze the count. The counter
// is held by reference and must outlive the routine.
Engine::Routine CountFrames(int& frames) {
  while (true) {
    ++frames;
    co_await Engine::NextFrame{};
  }
}

class CoroutineRunnerServiceTest : public FrameworkFixture {
 protected:
  void Start(const std::string& settings) {
    WriteResource("Kivo/CoroutineRunnerSettings.json", settings);
    WriteResource("Scenes/Next.json", R"({"$type": "Scene", "objects": [{"name": "Other"}]})");
    StartApplication();
    host = Engine::GameObject::Create("Host");
    // Without this the host would go away with the old scene when the next one loads, taking its
    // routines along.
    Engine::DontDestroyOnLoad(*host);
    runner = std::make_unique<CoroutineRunnerService>(host->GetTransform());
    // Drops start-up lines so that the tests can compare the whole log.
    Captured().Clear();
  }

  Engine::GameObject* host = nullptr;
  std::unique_ptr<CoroutineRunnerService> runner;
};

TEST_F(CoroutineRunnerServiceTest, RoutinesRunOnTheHostAcrossSceneChangesUntilStopped) {
  Start(R"({"Debug": true})");
  int frames = 0;
  const auto handle = runner->StartCoroutine(CountFrames(frames));
  App().RunFrames(2);
  Engine::SceneManager::LoadScene("Next");
  App().RunFrames(2);
  // The routine counts once before its first wait, so four frames give five.
  EXPECT_EQ(frames, 5);
  runner->StopCoroutine(handle);
  App().RunFrames(2);
  EXPECT_EQ(frames, 5);
  EXPECT_THAT(Captured().Lines(), ElementsAre("Start coroutine 'CountFrames'", "Stop coroutine 'CountFrames'"));
}

TEST_F(CoroutineRunnerServiceTest, StoppingAnEmptyHandleWarnsOnlyWithDebug) {
  Start(R"({"Debug": false})");
  runner->StopCoroutine(Engine::Coroutine{});
  EXPECT_THAT(Captured().Lines(), IsEmpty());
  StopApplication();
  Start(R"({"Debug": true})");
  runner->StopCoroutine(Engine::Coroutine{});
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Warning),
              ElementsAre("It's impossible to stop Coroutine. Coroutine is null"));
}

}  // namespace
}  // namespace Kivo::Testing
