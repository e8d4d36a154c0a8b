#include "services/PersistentSession.h"

#include <gtest/gtest.h>

#include "menus/StoreClient.h"
#include "platform/core/SceneManager.h"
#include "platform/store/HeadlessStore.h"
#include "services/PersistAcrossScenes.h"
#include "services/SaveManager.h"
#include "services/StaticRegistry.h"
#include "support/GameTest.h"
#include "support/menus/TitleScene.h"

namespace vg::test {
namespace {

class PersistentSessionTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine().RegisterSceneBuilder(0, BuildTitleScene);
    engine().RegisterSceneBuilder(1, [] { GameObject::Create("Hub"); });
  }

  void Load(int buildIndex) {
    SceneManager::LoadScene(buildIndex);
    Frame();
    Frame();
  }
};

TEST_F(PersistentSessionTest, TheFirstSessionLivesThroughTitleHubAndTitleWithItsFields) {
  engine().LoadSceneNow(0);
  Frame();
  const Ref<PersistentSession> first = PersistentSession::instance;
  ASSERT_TRUE(first);
  first->inputMode = 1;
  first->splashDone = true;
  first->entryRoom = 4;
  first->hubEntryRoom = 2;
  first->entryType = 100;
  first->loadMode = 100;
  first->targetScene = 5;
  first->checkpointLoad = true;
  first->spawnPosition = Vector3(1, 2, 3);

  Load(1);
  EXPECT_EQ(PersistentSession::instance, first);
  Load(0);

  const std::vector<Ref<PersistentSession>> sessions = Object::FindObjectsOfType<PersistentSession>();
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0], first);
  EXPECT_EQ(PersistentSession::instance, first);
  // The duplicate went with its whole object, its store client included.
  EXPECT_EQ(Object::FindObjectsOfType<StoreClient>().size(), 1u);
  int sessionObjects = 0;
  for (GameObject* object : engine().gameObjects()) {
    if (object->alive() && object->name() == "Session") ++sessionObjects;
  }
  EXPECT_EQ(sessionObjects, 1);
  EXPECT_EQ(first->inputMode, 1);
  EXPECT_TRUE(first->splashDone);
  EXPECT_EQ(first->entryRoom, 4);
  EXPECT_EQ(first->hubEntryRoom, 2);
  EXPECT_EQ(first->entryType, 100);
  EXPECT_EQ(first->loadMode, 100);
  EXPECT_EQ(first->targetScene, 5);
  EXPECT_TRUE(first->checkpointLoad);
  EXPECT_EQ(first->spawnPosition, Vector3(1, 2, 3));
  EXPECT_EQ(Errors(), "");
}

// A component beside the session on the title scene's object: it counts the copies that woke.
struct SessionSibling : MonoBehaviour {
  void Awake() override { ++awakes; }
  static inline int awakes = 0;
};

TEST_F(PersistentSessionTest, TheDuplicatesSiblingsStillWakeButTheStoreClientStartsOnce) {
  SessionSibling::awakes = 0;
  store::StoreSettings settings;
  settings.available = true;
  store::HeadlessStore::Configure(settings);
  engine().RegisterSceneBuilder(2, [] {
    BuildTitleScene();
    GameObject::Find("Session")->AddComponent<SessionSibling>();
  });
  engine().LoadSceneNow(2);
  Frame();
  const Ref<StoreClient> client = StoreClient::instance;
  Load(1);
  Load(2);
  EXPECT_EQ(SessionSibling::awakes, 2) << "the doomed copy's other components woke too";
  EXPECT_EQ(store::HeadlessStore::startCount(), 1);
  EXPECT_EQ(StoreClient::instance, client);
  EXPECT_EQ(Object::FindObjectsOfType<StoreClient>().size(), 1u);
  EXPECT_EQ(Errors(), "");
}

TEST_F(PersistentSessionTest, AnObjectThatPersistsAcrossScenesOutlivesALoad) {
  LoadScene(5, [] {
    GameObject::Create("Keeper")->AddComponent<PersistAcrossScenes>();
    GameObject::Create("Scenery");
  });
  const Ref<GameObject> keeper = GameObject::Find("Keeper");
  const Ref<GameObject> scenery = GameObject::Find("Scenery");
  Load(1);
  EXPECT_TRUE(keeper);
  EXPECT_FALSE(scenery);
}

TEST_F(PersistentSessionTest, TheStaticRegistryCountsIntoTheLiveRecord) {
  Spawn<StaticRegistry>("Registry");
  ASSERT_TRUE(StaticRegistry::instance);
  SaveManager::current.registryCounter = 7;
  StaticRegistry::instance->IncrementCounter();
  StaticRegistry::instance->IncrementCounter();
  EXPECT_EQ(SaveManager::current.registryCounter, 9);
}

}  // namespace
}  // namespace vg::test
