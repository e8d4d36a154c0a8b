#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "support/Trace.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

class SceneTest : public TracedEngineTest {
 protected:
  void SetUp() override {
    TracedEngineTest::SetUp();
    engine().RegisterSceneBuilder(
        1, [] { GameObject::Create("Hub")->AddComponent<TraceProbe>(); }, "Hub");
    engine().RegisterSceneBuilder(
        2, [] { GameObject::Create("Stage")->AddComponent<TraceProbe>(); }, "Stage");
  }
};

// Asks for a scene load in Update and goes on with its step.
struct Loader : MonoBehaviour {
  void Update() override {
    if (Time::frameCount() != 2) return;
    Engine::current().RequestSceneLoad(1);
    Engine::current().RequestSceneLoad(2);  // the last request of the frame wins
    Trace().push_back("after request");
  }
};

TEST_F(SceneTest, ALoadRequestTakesEffectAtTheEndOfTheFrameAndTheLastOneWins) {
  engine().LoadSceneNow(1);
  GameObject::Create("Loader")->AddComponent<Loader>();
  Frames(2);
  EXPECT_EQ(engine().activeScene().buildIndex, 2);
  EXPECT_FALSE(GameObject::Find("Hub"));
  EXPECT_FALSE(GameObject::Find("Loader"));
  ASSERT_TRUE(GameObject::Find("Stage"));
  const auto request = std::find(Trace().begin(), Trace().end(), "after request");
  ASSERT_NE(request, Trace().end());
  EXPECT_THAT(std::vector<std::string>(request + 1, Trace().end()),
              ElementsAre("Hub.LateUpdate", "Hub.OnGUI", "Hub.OnDisable", "Hub.OnDestroy", "Stage.Awake",
                          "Stage.OnEnable"));
}

TEST_F(SceneTest, PersistentRootsSurviveLoadsWithoutWakingAgain) {
  engine().LoadSceneNow(1);
  Ref<TraceProbe> session = Spawn<TraceProbe>("Session");
  Ref<TraceProbe> child = Spawn<TraceProbe>("SessionChild", &session->transform());
  Object::DontDestroyOnLoad(&session->gameObject());
  Object::DontDestroyOnLoad(&child->gameObject());  // only roots: a warning, and the child goes with its root
  EXPECT_EQ(log().Count(LogLevel::Warning, "only works for root objects"), 1);
  Frame();
  Trace().clear();
  engine().LoadSceneNow(2);
  EXPECT_TRUE(session);
  EXPECT_TRUE(child);
  EXPECT_THAT(Trace(), ElementsAre("Hub.OnDisable", "Hub.OnDestroy", "Stage.Awake", "Stage.OnEnable"));
}

TEST_F(SceneTest, LoadingResetsTheLevelTimeAndRaisesSceneLoaded) {
  std::vector<int> loaded;
  engine().sceneLoaded.Add([&](const Scene& scene) { loaded.push_back(scene.buildIndex); });
  engine().LoadSceneNow(1);
  Frames(50);
  EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 1.0f);
  engine().RequestSceneLoad(2);
  Frame();
  EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);
  EXPECT_FLOAT_EQ(Time::time(), 1.02f);
  EXPECT_THAT(loaded, ElementsAre(1, 2));
}

// A run-time asset, as materials and textures are.
class Blob : public Object {
 public:
  int value = 0;

 protected:
  Object* CloneAsset() const override {
    auto* copy = new Blob();
    copy->value = value;
    return copy;
  }
};

TEST_F(SceneTest, RunTimeAssetsGoWithTheirSceneUnlessKept) {
  engine().LoadSceneNow(1);
  Ref<Blob> scratch = Object::New<Blob>();
  scratch->SetName("Scratch");
  scratch->value = 5;
  Ref<Blob> kept = Object::New<Blob>();
  Object::DontDestroyOnLoad(kept);
  Ref<Blob> copy = Object::Instantiate(scratch);
  EXPECT_EQ(copy->name(), "Scratch(Clone)");
  EXPECT_EQ(copy->value, 5);
  engine().LoadSceneNow(2);
  EXPECT_FALSE(scratch);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(kept);
}

TEST_F(SceneTest, UnknownBuildIndexIsAnErrorAndTheSceneStays) {
  engine().LoadSceneNow(1);
  engine().RequestSceneLoad(9);
  Frame();
  EXPECT_EQ(engine().activeScene().buildIndex, 1);
  EXPECT_EQ(log().Count(LogLevel::Error, "build index 9"), 1);
}

TEST_F(SceneTest, ObjectsMadeWhileASceneBuildsWakeTogetherAfterwards) {
  struct Reads : MonoBehaviour {
    Ref<TraceProbe> other;
    void Awake() override {
      other = Object::FindObjectOfType<TraceProbe>();
      Trace().push_back(other ? "found it" : "missing");
    }
  };
  engine().RegisterSceneBuilder(3, [] {
    GameObject::Create("Reader")->AddComponent<Reads>();
    GameObject::Create("Later")->AddComponent<TraceProbe>();
  });
  engine().LoadSceneNow(3);
  EXPECT_THAT(Trace(), ElementsAre("found it", "Later.Awake", "Later.OnEnable"))
      << "every reference is there before the first Awake";
}

}  // namespace
}  // namespace vg::test
