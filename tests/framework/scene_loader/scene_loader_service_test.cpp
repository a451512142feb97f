/*
 * Checks the scene loader from the caller's side: progress values, completion callbacks, log lines
 * and the curtain's bar. LoadSceneAsync returns at once and the work is done over later frames, so
 * tests start a load, run a number of frames and then look at what a LoadListener collected.
 * Progress goes to every subscriber and covers all running loads, while a completion callback
 * belongs to the one load it was passed to.
 */
#include "framework/scene_loader/scene_loader_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "tests/framework/scene_loader/scene_loader_fixture.h"

namespace Kivo::Testing {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Lt;

// Hears the loader's progress and its completion callbacks.
class LoadListener {
 public:
  // Values in order of arrival; with several loads running, theirs are mixed together.
  std::vector<float> Progress;
  int Loaded = 0;

  // The action captures this listener by pointer, so the listener must stay alive for as long as
  // frames may still report to it.
  Engine::Action<float> OnProgress() {
    return Engine::Action<float>([this](float value) { Progress.push_back(value); });
  }
  Engine::Action<> OnLoaded() {
    return Engine::Action<>([this] {
      // The scene is active and its objects are there when the callback runs.
      EXPECT_NE(Engine::SceneManager::GetActiveScene(), nullptr);
      // A count rather than a flag, so that a callback run twice would show.
      ++Loaded;
    });
  }
};

class SceneLoaderServiceTest : public SceneLoaderFixture {
 protected:
  // Collects the root names over every loaded scene, so an object left behind is found whichever
  // scene it ended up in.
  std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    auto& world = App().GetWorld();
    for (const auto& scene : world.Scenes()) {
      for (const Engine::GameObject* root : world.GetRootObjects(*scene)) names.push_back(root->GetName());
    }
    return names;
  }
};

TEST_F(SceneLoaderServiceTest, ReportsEachFramesProgressBelowNinetyPercentThenOneThenCallsBackOnceActive) {
  auto loader = StartLoader();
  LoadListener listener;
  loader->SubscribeOnProgressUpdated(listener.OnProgress());
  std::string activeWhenLoaded;
  loader->LoadSceneAsync("Level", Engine::Action<>([&] {
                           activeWhenLoaded = Engine::SceneManager::GetActiveScene()->GetName();
                           ++listener.Loaded;
                         }));
  // No frame has run yet, so the callback cannot have come from inside the call.
  EXPECT_EQ(listener.Loaded, 0) << "the load returns at once";
  App().RunFrames(10);

  ASSERT_FALSE(listener.Progress.empty());
  EXPECT_EQ(listener.Progress.back(), 1.0f);
  // Cuts off the closing 1. The check for an empty list above is what makes end() - 1 valid.
  const std::vector<float> loading(listener.Progress.begin(), listener.Progress.end() - 1);
  EXPECT_THAT(loading, Each(Lt(0.9f)));
  EXPECT_TRUE(std::is_sorted(loading.begin(), loading.end()));
  // A lower bound only: the loader may read a value more often than the load has frames, but may
  // not skip one.
  EXPECT_GE(loading.size(), static_cast<std::size_t>(Engine::SceneManager::kLoadingFrames)) << "one value per frame";
  EXPECT_EQ(listener.Loaded, 1);
  EXPECT_EQ(activeWhenLoaded, "Level");
  // The exact list holds because StartLoader cleared the start-up lines and its default settings
  // turn Debug on.
  EXPECT_THAT(Captured().Lines(), ElementsAre("Load scene 'Level'", "Scene 'Level' loaded"));
}

TEST_F(SceneLoaderServiceTest, ALoadReadyFromItsFirstReadingReportsOnlyOne) {
  auto loader = StartLoader();
  // Set after StartLoader, since that is what starts the application. With no loading frames the
  // load is ready when first read, so no value below 0.9 is reported before the 1.
  App().GetScenes().SetLoadingFrames(0);
  LoadListener listener;
  loader->SubscribeOnProgressUpdated(listener.OnProgress());
  loader->LoadSceneAsync("Level", listener.OnLoaded());
  App().RunFrames(5);
  EXPECT_THAT(listener.Progress, ElementsAre(1.0f));
  EXPECT_EQ(listener.Loaded, 1);
}

TEST_F(SceneLoaderServiceTest, ALoadWithoutACallbackOnlyWritesItsLoadedLine) {
  auto loader = StartLoader();
  // An empty action stands for no callback; the loader has to finish the load without calling it.
  loader->LoadSceneAsync("Level", {});
  App().RunFrames(10);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->GetName(), "Level");
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Info), Contains("Scene 'Level' loaded"));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

TEST_F(SceneLoaderServiceTest, AnUnknownSceneIsAnErrorWithoutProgressOrCallback) {
  auto loader = StartLoader();
  LoadListener listener;
  loader->SubscribeOnProgressUpdated(listener.OnProgress());
  // The last name leads out of the scenes folder to a settings file that does exist, so it shows
  // that being present on disk is not enough to be loaded as a scene.
  for (const std::string name : {"Nowhere", "", "../Kivo/SceneLoaderSettings"}) {
    loader->LoadSceneAsync(name, listener.OnLoaded());
  }
  App().RunFrames(10);
  EXPECT_THAT(listener.Progress, IsEmpty());
  EXPECT_EQ(listener.Loaded, 0);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("Load scene 'Nowhere' failed to load", "Load scene '' failed to load",
                          "Load scene '../Kivo/SceneLoaderSettings' failed to load"));
  // A failed load must not stay behind as pending.
  EXPECT_FALSE(App().GetScenes().HasLoadsInProgress());
}

TEST_F(SceneLoaderServiceTest, TwoLoadsRunSideBySideAndBothReportToTheSameListeners) {
  auto loader = StartLoader();
  LoadListener first;
  LoadListener second;
  loader->SubscribeOnProgressUpdated(first.OnProgress());
  loader->SubscribeOnProgressUpdated(second.OnProgress());
  LoadListener level;
  LoadListener other;
  loader->LoadSceneAsync("Level", level.OnLoaded());
  loader->LoadSceneAsync("Other", other.OnLoaded());
  // Both loads were started before this first frame, so they advance over the same frames.
  App().RunFrames(10);
  EXPECT_EQ(level.Loaded, 1);
  EXPECT_EQ(other.Loaded, 1);
  // Each subscriber hears both loads, in the same order and with the same values.
  EXPECT_EQ(first.Progress, second.Progress);
  EXPECT_EQ(std::count(first.Progress.begin(), first.Progress.end(), 1.0f), 2) << "each load ends with 1";
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->GetName(), "Other") << "the later load activates last";
}

TEST_F(SceneLoaderServiceTest, AnUnsubscribedListenerHearsNothingMore) {
  auto loader = StartLoader();
  LoadListener listener;
  // OnProgress makes a new action at each call, so the one subscribed is kept and handed back to
  // unsubscribe.
  const auto handler = listener.OnProgress();
  loader->SubscribeOnProgressUpdated(handler);
  loader->UnsubscribeOnProgressUpdated(handler);
  loader->LoadSceneAsync("Level", {});
  App().RunFrames(10);
  EXPECT_THAT(listener.Progress, IsEmpty());
}

TEST_F(SceneLoaderServiceTest, TheCurtainIsMadeOnceSurvivesSceneChangesAndItsBarFollowsTheProgress) {
  auto loader = StartLoader();
  // The address is kept to compare later: after two scene changes the loader must still hold this
  // very object, not a new one made from the template.
  LoadingCurtain* curtain = CurtainOf(*loader);
  ASSERT_NE(curtain, nullptr);
  auto* bar = curtain->GetGameObject().GetComponentInChildren<Engine::Slider>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetValue(), 0.0f);

  // The bar already stands at 1 inside the callback, because the final progress is reported before
  // completion.
  loader->LoadSceneAsync("Level", Engine::Action<>([&] { EXPECT_EQ(bar->GetValue(), 1.0f); }));
  // Two frames are few enough to catch the load midway, with the bar moved off zero but still
  // below the 0.9 limit.
  App().RunFrames(2);
  EXPECT_GT(bar->GetValue(), 0.0f);
  EXPECT_LT(bar->GetValue(), 0.9f);
  App().RunFrames(10);
  loader->LoadSceneAsync("Other", {});
  App().RunFrames(10);
  EXPECT_EQ(CurtainOf(*loader), curtain) << "the same curtain after two scene changes";
  // A search through the scenes finds the same curtain that the loader holds.
  EXPECT_EQ(Engine::FindFirstObjectByType<LoadingCurtain>(), curtain);
}

TEST_F(SceneLoaderServiceTest, ACurtainWithoutABarIgnoresTheProgress) {
  // A valid curtain prefab with the LoadingCurtain component but no slider. It has to be written
  // before StartLoader, whose set-up makes the curtain.
  WriteResource("Prefabs/BareCurtain.json", R"({"$type": "GameObject", "name": "BareCurtain",
    "transform": {"$type": "RectTransform"},
    "components": [{"$type": "Canvas"}, {"$type": "CanvasGroup"}, {"$type": "LoadingCurtain"}]})");
  auto loader = StartLoader(R"({"LoadingCurtainTemplate": "Prefabs/BareCurtain"})");
  ASSERT_NE(CurtainOf(*loader), nullptr);
  LoadListener listener;
  loader->LoadSceneAsync("Level", listener.OnLoaded());
  App().RunFrames(10);
  EXPECT_EQ(listener.Loaded, 1);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), IsEmpty());
}

TEST_F(SceneLoaderServiceTest, AMissingOrWrongCurtainTemplateIsAnErrorAndScenesStillLoad) {
  WriteResource("Prefabs/NotACurtain.json", R"({"$type": "GameObject", "name": "NotACurtain"})");
  // The first case names no template at all; the second names a prefab that exists but lacks the
  // LoadingCurtain component.
  const struct {
    const char* Settings;
    const char* Error;
  } cases[] = {
      {R"({"Debug": false})",
       "No 'LoadingCurtainTemplate' in 'Kivo/SceneLoaderSettings': scenes load without a curtain"},
      {R"({"LoadingCurtainTemplate": "Prefabs/NotACurtain"})",
       "The template 'Prefabs/NotACurtain' carries no 'LoadingCurtain'"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Settings);
    WriteResource("Kivo/SceneLoaderSettings.json", test.Settings);
    // The start is spelled out here instead of calling StartLoader, because StartLoader clears the
    // captured lines and the errors checked below are written during set-up.
    StartApplication();
    Engine::GameObject* host = Engine::GameObject::Create("ProjectContext");
    Register<Services::CoroutineRunner::ICoroutineRunnerService>(
        std::make_shared<Services::CoroutineRunner::CoroutineRunnerService>(host->GetTransform()));
    auto loader = Register<ISceneLoaderService>(std::make_shared<Services::SceneLoader::SceneLoaderService>());
    SetUpProject();
    EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre(test.Error));
    EXPECT_FALSE(loader->LoadingCurtain());
    // A frame passes before the roots are listed, so an object whose removal waits for the frame
    // to run is gone by then.
    App().RunFrame();
    EXPECT_THAT(RootNames(), ElementsAre("ProjectContext")) << "no stray curtain object";
    LoadListener listener;
    loader->LoadSceneAsync("Level", listener.OnLoaded());
    App().RunFrames(10);
    EXPECT_EQ(listener.Loaded, 1);
    // Restart and the clear that follows give the next case a fresh application and an empty log;
    // otherwise its exact error list would also contain this case's line.
    Restart();
    Captured().Clear();
  }
}

}  // namespace
}  // namespace Kivo::Testing
