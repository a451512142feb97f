#include <gtest/gtest.h>

#include <functional>

#include "engine/console/capture_sink.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace Engine::Testing {
namespace {

struct MisuseCase {
  const char* Name;
  // Runs the call and tells whether it answered with the neutral result.
  std::function<bool()> AnswersNeutrally;
  const char* Error;  // nullptr: the call is quiet about it
};

// Code that runs before or after the application (a static initialiser, a tool) gets a
// null answer and an error line, never a crash.
TEST(NoApplicationTest, EngineCallsWithoutARunningApplicationAnswerNeutrally) {
  ASSERT_EQ(World::Current(), nullptr);
  const MisuseCase cases[] = {
      {"GameObject::Create", [] { return GameObject::Create("Orphan") == nullptr; },
       "GameObject::Create needs a running application: there is no World"},
      {"FindFirstObjectByType", [] { return FindFirstObjectByType<Transform>() == nullptr; },
       "FindFirstObjectByType needs a running application: there is no World"},
      {"LoadScene", [] { return !SceneManager::LoadScene("Game"); },
       "LoadScene needs a running application: there is no SceneManager"},
      {"LoadSceneAsync", [] { return SceneManager::LoadSceneAsync("Game") == nullptr; },
       "LoadSceneAsync needs a running application: there is no SceneManager"},
      {"GetActiveScene", [] { return SceneManager::GetActiveScene() == nullptr; },
       "GetActiveScene needs a running application: there is no SceneManager"},
      {"IGraphics::Current", [] { return IGraphics::Current() == nullptr; }, nullptr},
      {"Screen::GetSize", [] { return Screen::GetSize() == Vector2(0.0f); }, nullptr},
  };
  for (const auto& misuse : cases) {
    auto console = CaptureSink::Install();
    EXPECT_TRUE(misuse.AnswersNeutrally()) << misuse.Name;
    const auto expected = misuse.Error ? std::vector<std::string>{misuse.Error} : std::vector<std::string>{};
    EXPECT_EQ(console->Lines(LogChannel::Error), expected) << misuse.Name;
  }
}

}  // namespace
}  // namespace Engine::Testing
