#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/BuildList.h"
#include "platform/core/SceneManager.h"
#include "support/EngineTest.h"
#include "support/Trace.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pointwise;

class SceneManagerTest : public TracedEngineTest {
 protected:
  void SetUp() override {
    TracedEngineTest::SetUp();
    engine().RegisterSceneBuilder(
        0, [] { GameObject::Create("Title")->AddComponent<TraceProbe>(); }, "Title");
    engine().RegisterSceneBuilder(
        17, [] { GameObject::Create("Loading")->AddComponent<TraceProbe>(); }, "Loading");
    engine().RegisterSceneBuilder(
        3, [] { GameObject::Create("Stage")->AddComponent<TraceProbe>(); }, "Stage");
    engine().sceneLoaded.Add([](const Scene& scene) { Trace().push_back("loaded " + scene.name); });
    engine().LoadSceneNow(0);
    Frame();
  }

  // Trace entries from the given one on.
  static std::vector<std::string> TraceFrom(const std::string& entry) {
    const auto from = std::find(Trace().begin(), Trace().end(), entry);
    return {from, Trace().end()};
  }
};

// Asks for a scene in its first Update and notes that its own code went on.
struct LoadOnUpdate : MonoBehaviour {
  void Update() override {
    if (std::exchange(asked, true)) return;
    SceneManager::LoadScene(3);
    Trace().push_back("after LoadScene in " + SceneManager::GetActiveScene().name);
  }
  bool asked = false;
};

TEST_F(SceneManagerTest, LoadSceneReplacesTheSceneAtTheEndOfTheFrame) {
  Ref<TraceProbe> session = Spawn<TraceProbe>("Session");
  Object::DontDestroyOnLoad(&session->gameObject());
  Frames(49);
  EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 1.0f);
  Spawn<LoadOnUpdate>("Loader");
  Trace().clear();

  Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 3);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Stage");
  EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);
  EXPECT_TRUE(session) << "a DontDestroyOnLoad root stays";
  EXPECT_FALSE(GameObject::Find("Title"));
  EXPECT_FALSE(GameObject::Find("Loader"));
  EXPECT_THAT(TraceFrom("after LoadScene in Title"),
              ElementsAre("after LoadScene in Title", "Title.LateUpdate", "Session.LateUpdate", "Title.OnGUI",
                          "Session.OnGUI", "Title.OnDisable", "Title.OnDestroy", "Stage.Awake",
                          "Stage.OnEnable", "loaded Stage"));

  Trace().clear();
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("Stage.Start", "Session.FixedUpdate", "Stage.FixedUpdate",
                                   "Session.Update", "Stage.Update", "Session.LateUpdate", "Stage.LateUpdate",
                                   "Session.OnGUI", "Stage.OnGUI"))
      << "the kept root does not wake again; the new scene starts before anything else of the next frame";
  EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.02f);
}

// The loading scene's job: load the target asynchronously, note its progress, and hold activation until
// told.
struct AsyncLoader : MonoBehaviour {
  static void Reflect(ClassBuilder<AsyncLoader>& c) { c.Coroutine("LoadRoutine", &AsyncLoader::LoadRoutine); }
  void Start() override { StartCoroutine(LoadRoutine()); }
  Coroutine LoadRoutine() {
    operation = SceneManager::LoadSceneAsync(3);
    operation->SetAllowSceneActivation(allowActivation);
    co_await operation;
    Trace().push_back("load done");
  }
  void Update() override {
    if (operation) progress.push_back(operation->progress());
  }
  bool allowActivation = true;
  std::shared_ptr<AsyncOperation> operation;
  std::vector<float> progress;
};

TEST_F(SceneManagerTest, AnAsyncLoadRisesOverAFewFramesThenReplacesTheScene) {
  SceneManager::LoadScene(17);
  Frame();
  Ref<AsyncLoader> loader = Spawn<AsyncLoader>("Loader");
  std::shared_ptr<AsyncOperation> operation;
  int frames = 0;
  while (SceneManager::GetActiveScene().buildIndex == 17 && frames < 20) {
    Frame();
    ++frames;
    if (loader) operation = loader->operation;
  }
  ASSERT_TRUE(operation);
  EXPECT_EQ(frames, 5);
  EXPECT_TRUE(operation->isDone());
  EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Stage");
  EXPECT_THAT(TraceFrom("Loading.OnDisable"), ElementsAre("Loading.OnDisable", "Loading.OnDestroy",
                                                          "Stage.Awake", "Stage.OnEnable", "loaded Stage"))
      << "the loader's routine goes with its scene";
}

TEST_F(SceneManagerTest, AsyncProgressStopsAtNineTenthsUntilActivationIsAllowed) {
  Ref<AsyncLoader> loader = Spawn<AsyncLoader>("Loader");
  loader->allowActivation = false;
  Frames(30);
  ASSERT_TRUE(loader) << "nothing is replaced while activation is held";
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Title");
  ASSERT_GE(loader->progress.size(), 6u);
  EXPECT_THAT(std::vector<float>(loader->progress.begin(), loader->progress.begin() + 6),
              Pointwise(FloatEq(), std::vector<float>{0.0f, 0.18f, 0.36f, 0.54f, 0.72f, 0.9f}));
  EXPECT_FLOAT_EQ(loader->progress.back(), 0.9f);
  EXPECT_FALSE(loader->operation->isDone());

  const std::shared_ptr<AsyncOperation> operation = loader->operation;
  operation->SetAllowSceneActivation(true);
  Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Stage");
  EXPECT_TRUE(operation->isDone());
}

TEST_F(SceneManagerTest, ALoadAskedForInAFrameGoesBeforeAnAsyncLoadReadyInIt) {
  const std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync(3);
  Frames(4);
  SceneManager::LoadScene(17);
  Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Loading");
  EXPECT_FALSE(operation->isDone());
  Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Stage");
  EXPECT_TRUE(operation->isDone());
}

TEST_F(SceneManagerTest, AnIndexOutsideTheBuildListIsAnErrorAndChangesNothing) {
  SceneManager::LoadScene(17);
  SceneManager::LoadScene(26);
  SceneManager::LoadScene(-1);
  const std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync(9);
  ASSERT_TRUE(operation) << "never a null operation to dereference";
  EXPECT_TRUE(operation->isDone());
  EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Title");
  Frames(10);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Loading") << "the valid request before them stands";
  EXPECT_EQ(log().Count(LogLevel::Error, "couldn't be loaded"), 3);
  EXPECT_EQ(log().Count(LogLevel::Error, "build index 26"), 1);
  EXPECT_EQ(log().Count(LogLevel::Error, "build index 9"), 1);
}

TEST_F(SceneManagerTest, TheBuildSettingsCountEveryRegisteredScene) {
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
  std::vector<int> loaded;
  SceneManager::sceneLoaded().Add([&](const Scene& scene) { loaded.push_back(scene.buildIndex); });
  SceneManager::LoadScene(3);
  Frame();
  EXPECT_THAT(loaded, ElementsAre(3));
}

TEST_F(SceneManagerTest, AskingWhetherASceneIsInTheBuildLoadsNothingAndLogsNothing) {
  for (const int index : {0, 3, 17}) EXPECT_TRUE(SceneManager::IsSceneInBuild(index)) << index;
  for (const int index : {-1, 1, 16, 26}) EXPECT_FALSE(SceneManager::IsSceneInBuild(index)) << index;
  Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Title");
  EXPECT_EQ(log().Count(LogLevel::Error), 0) << Errors();
}

class BuildListScenesTest : public EngineTest {
 protected:
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path file = dataDirectory() / "content" / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::optional<BuildList> ReadList() {
    std::string error;
    std::optional<BuildList> list = BuildList::ReadFile(dataDirectory() / "content" / "build.json", error);
    EXPECT_TRUE(list) << error;
    return list;
  }
};

TEST_F(BuildListScenesTest, EveryListedSceneFileLoadsByItsBuildIndex) {
  Write("build.json", R"({"startScene": "Menu", "scenes": [
    {"buildIndex": 0, "name": "Menu", "file": "scenes/menu.json"},
    {"buildIndex": 4, "name": "Cave", "file": "scenes/cave.json"}]})");
  Write("scenes/menu.json", R"({"objects": [{"id": 1, "name": "Menu"}]})");
  Write("scenes/cave.json", R"({"objects": [
    {"id": 1, "name": "Cave"},
    {"id": 2, "name": "Torch", "transform": {"position": [1, 2, 0], "parent": 1}}]})");
  const std::optional<BuildList> list = ReadList();
  ASSERT_TRUE(list);
  std::string error;
  ASSERT_TRUE(SceneManager::UseBuildList(*list, error)) << error;
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
  engine().LoadSceneNow(list->startScene());
  SceneManager::LoadScene(4);
  Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Cave");
  EXPECT_FALSE(GameObject::Find("Menu"));
  const Ref<GameObject> torch = GameObject::Find("Torch");
  ASSERT_TRUE(torch);
  EXPECT_EQ(torch->transform().parent()->gameObject().name(), "Cave");
}

TEST_F(BuildListScenesTest, OneBadSceneFileRegistersNothing) {
  Write("build.json", R"({"startScene": "Menu", "scenes": [
    {"buildIndex": 0, "name": "Menu", "file": "scenes/menu.json"},
    {"buildIndex": 4, "name": "Cave", "file": "scenes/cave.json"}]})");
  Write("scenes/menu.json", R"({"objects": [{"id": 1, "name": "Menu"}]})");
  Write("scenes/cave.json", R"({"objects": [{"id": 1, "name": "Cave", "layer": 40}]})");
  const std::optional<BuildList> list = ReadList();
  ASSERT_TRUE(list);
  std::string error;
  EXPECT_FALSE(SceneManager::UseBuildList(*list, error));
  EXPECT_THAT(error, ::testing::HasSubstr("cave.json"));
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 0);
}

}  // namespace
}  // namespace vg::test
