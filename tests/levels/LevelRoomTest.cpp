#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bosses/Boss.h"
#include "enemies/EnemyAI.h"
#include "levels/hub/LevelRoom.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerController.h"
#include "services/GameFlowManager.h"
#include "services/SaveManager.h"
#include "support/GameTest.h"
#include "support/MathPrinters.h"

namespace vg::test {
namespace {

constexpr float kFrame = 1.0f / 64.0f;

class LevelRoomTest : public GameTest {
 protected:
  // An enemy under the parent, at a position of its own, awake with the scene.
  Ref<EnemyAI> Enemy(const std::string& name, const Ref<GameObject>& parent, const Vector3& at = {}) {
    Ref<EnemyAI> enemy = Spawn<EnemyAI>(name, &parent->transform());
    enemy->transform().SetPosition(at);
    return enemy;
  }

  // A room with its content root, the scene flow and the player at the origin, loaded as the scene.
  void LoadRoom(int scene, const std::function<void()>& contents) {
    LoadScene(scene, [&] {
      flow = Spawn<GameFlowManager>("GameFlow");
      player = &Spawn<PlayerController>("Player")->transform();
      room = Spawn<LevelRoom>("Room");
      room->contentRoot = GameObject::Create("Contents");
      room->contentRoot->transform().SetParent(&room->transform(), false);
      contents();
      flow->rooms = {room};
    });
    Frame(kFrame);
  }

  // Runs the level's clock on to the given time since it loaded.
  void RunTo(float seconds) {
    while (Time::timeSinceLevelLoad() < seconds) Frame(kFrame);
  }

  Ref<GameFlowManager> flow;
  Ref<Transform> player;
  Ref<LevelRoom> room;
};

TEST_F(LevelRoomTest, FindsItsActiveEnemiesInSearchOrderAndHandsThemCopiesOfItsPatrols) {
  std::vector<Ref<EnemyAI>> found;
  Ref<EnemyAI> keeper;
  Ref<EnemyAI> asleep;
  const std::vector<Vector3> ownPatrol{{-1.0f, 0.0f, 0.0f}};
  LoadRoom(3, [&] {
    // The content root itself is an enemy too, and comes first; a nested one comes after its parent.
    found.push_back(room->contentRoot->AddComponent<EnemyAI>());
    for (int i = 1; i < 10; ++i) {
      found.push_back(Enemy("Enemy " + std::to_string(i), room->contentRoot));
      found.back()->waypoints = {{99.0f, 0.0f, 0.0f}};
      if (i == 4) {
        keeper = found.back();
        keeper->keepsOwnPatrol = true;
        keeper->waypoints = ownPatrol;
      }
    }
    asleep = Enemy("Asleep", room->contentRoot);
    asleep->gameObject().SetActive(false);
    room->patrolPoints0 = {{0.0f, 0.0f, 0.0f}};
    room->patrolPoints1 = {{1.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f}};
    room->patrolPoints2 = {{2.0f, 0.0f, 0.0f}};
    room->patrolPoints3 = {{3.0f, 0.0f, 0.0f}};
    room->patrolPoints4 = {{4.0f, 0.0f, 0.0f}};
    room->patrolPoints5 = {{5.0f, 0.0f, 0.0f}};
    room->patrolPoints6 = {{6.0f, 0.0f, 0.0f}};
    room->patrolPoints7 = {{7.0f, 0.0f, 0.0f}, {7.5f, 1.0f, 0.0f}};
  });

  ASSERT_EQ(room->enemies, found);  // the sleeping one is not the room's
  const std::vector<Vector3>* lists[] = {&room->patrolPoints0, &room->patrolPoints1, &room->patrolPoints2,
                                         &room->patrolPoints3, &room->patrolPoints4, &room->patrolPoints5,
                                         &room->patrolPoints6, &room->patrolPoints7};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const std::vector<Vector3>& got = found[static_cast<std::size_t>(i)]->waypoints;
    if (i == 4) {
      EXPECT_EQ(got, ownPatrol);
    } else if (i < LevelRoom::kPatrolLists) {
      EXPECT_EQ(got, *lists[i]);
    } else {
      EXPECT_TRUE(got.empty());
    }
  }
  // An enemy that walks its own patrol on leaves the room's as the scene set it.
  found[1]->waypoints[0] = {50.0f, 0.0f, 0.0f};
  EXPECT_EQ(room->patrolPoints1[0], Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(LevelRoomTest, ARoomWithoutContentsHasNoEnemiesAndKeepsTheirPatrols) {
  Ref<EnemyAI> stray;
  LoadScene(3, [&] {
    flow = Spawn<GameFlowManager>("GameFlow");
    room = Spawn<LevelRoom>("Room");
    stray = Enemy("Stray", GameObject::Create("Elsewhere"));
    stray->waypoints = {{3.0f, 0.0f, 0.0f}};
    room->patrolPoints0 = {{1.0f, 0.0f, 0.0f}};
  });
  Frame(kFrame);
  EXPECT_TRUE(room->enemies.empty());
  EXPECT_EQ(stray->waypoints, std::vector<Vector3>({{3.0f, 0.0f, 0.0f}}));
  room->SetContentsActive(false);
  EXPECT_TRUE(stray->gameObject().activeSelf());
}

TEST_F(LevelRoomTest, ShowsItsEnemiesBackAtTheirSpawnButNotBesideThePlayerJustAfterTheLoad) {
  struct Case {
    const char* name;
    int scene = 3;
    float at = 2.0f;  // seconds since the level loaded
    float distance = 0.0f;
    bool active = true;
    bool roomsControlContents = true;
    bool shown = false;
  };
  const Case cases[] = {
      {.name = "2 s, 9.5 units", .distance = 9.5f, .shown = false},
      {.name = "2 s, 12 units", .distance = 12.0f, .shown = true},
      {.name = "2 s, 10 units", .distance = 10.0f, .shown = false},
      {.name = "6 s, 9.5 units", .at = 6.0f, .distance = 9.5f, .shown = true},
      {.name = "6 s, 12 units", .at = 6.0f, .distance = 12.0f, .shown = true},
      {.name = "scene 25, 2 s, 9.5 units", .scene = 25, .distance = 9.5f, .shown = true},
      {.name = "switched off", .at = 6.0f, .distance = 12.0f, .active = false, .shown = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<EnemyAI> enemy;
    const Vector3 spawn(c.distance, 0.0f, 0.0f);
    LoadRoom(c.scene, [&] { enemy = Enemy("Enemy", room->contentRoot, spawn); });
    // Met before: busy, and shown or hidden the other way.
    enemy->state = "Chase";
    enemy->active = false;
    enemy->gameObject().SetActive(!c.shown);
    RunTo(c.at);

    room->SetContentsActive(c.active);
    EXPECT_EQ(enemy->gameObject().activeSelf(), c.shown);
    EXPECT_EQ(enemy->active, c.shown);
    EXPECT_EQ(enemy->state, c.shown ? EnemyAI::kStateIdle : "Chase");
  }
}

TEST_F(LevelRoomTest, AShownEnemyStartsOverWhereItWoke) {
  Ref<EnemyAI> enemy;
  const Vector3 spawn(20.0f, 1.0f, 0.0f);
  LoadRoom(3, [&] {
    enemy = Enemy("Enemy", room->contentRoot, spawn);
    enemy->gameObject().AddComponent<BoxCollider>();
    enemy->spawnFacingLeft = false;
  });
  const Ref<GameObject> carrier = GameObject::Create("Carrier");
  enemy->transform().SetParent(&carrier->transform());
  enemy->transform().SetPosition(Vector3(25.0f, 3.0f, 0.0f));
  enemy->bodyCollider->SetEnabled(false);
  RunTo(6.0f);
  room->SetContentsActive(true);
  EXPECT_EQ(enemy->transform().position(), spawn);
  EXPECT_EQ(enemy->transform().parent(), Ref<Transform>(&room->contentRoot->transform()));
  EXPECT_FLOAT_EQ(enemy->transform().eulerAngles().y, 90.0f);
  EXPECT_TRUE(enemy->bodyCollider->enabled());
}

TEST_F(LevelRoomTest, ChangesNothingWhileTheRoomsDoNotControlTheirContents) {
  for (const bool active : {true, false}) {
    SCOPED_TRACE(active ? "on" : "off");
    Ref<EnemyAI> shown;
    Ref<EnemyAI> hidden;
    LoadRoom(3, [&] {
      shown = Enemy("Shown", room->contentRoot, Vector3(20.0f, 0.0f, 0.0f));
      hidden = Enemy("Hidden", room->contentRoot, Vector3(30.0f, 0.0f, 0.0f));
    });
    hidden->gameObject().SetActive(false);
    flow->roomsControlContents = false;
    RunTo(6.0f);
    room->SetContentsActive(active);
    EXPECT_TRUE(shown->gameObject().activeSelf());
    EXPECT_FALSE(shown->active);
    EXPECT_FALSE(hidden->gameObject().activeSelf());
  }
}

TEST_F(LevelRoomTest, ABeatenBossesRoomTakesItsTwoBlockersAway) {
  struct Case {
    const char* name;
    int scene = 9;
    bool cleared = true;  // the record's flag of that scene's boss stage (scene 3: every flag)
    int bossKind = 2;     // -1: no boss
    bool removed = false;
  };
  const Case cases[] = {
      {.name = "scene 9 cleared, boss of kind 2", .removed = true},
      {.name = "scene 9 cleared, boss of kind 5", .bossKind = 5},
      {.name = "scene 9 not cleared", .cleared = false},
      {.name = "scene 9 cleared, no boss", .bossKind = -1},
      {.name = "scene 15 cleared, boss of kind 0", .scene = 15, .bossKind = 0, .removed = true},
      {.name = "scene 3, every boss stage cleared", .scene = 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveData& record = SaveManager::current;
    record = {};
    record.bossStageCleared3 = c.cleared;
    record.bossStageCleared6 = c.cleared;
    if (c.scene == 3) {
      record.bossStageCleared1 = record.bossStageCleared2 = record.bossStageCleared4 = true;
      record.bossStageCleared5 = true;
    }
    std::vector<Ref<BoxCollider>> blockers;
    Ref<BoxCollider> other;
    Ref<BoxCollider> asleep;
    LoadScene(c.scene, [&] {
      if (c.bossKind >= 0) Spawn<Boss>("Boss")->kind = c.bossKind;
      room = Spawn<LevelRoom>("Room");
      room->bossColliderRoot = GameObject::Create("Blockers");
      const Ref<Transform> under = &room->bossColliderRoot->transform();
      for (const std::string_view name : LevelRoom::kBossBlockerNames) {
        blockers.push_back(Spawn<BoxCollider>(std::string(name), under));
      }
      other = Spawn<BoxCollider>("Wall", under);
      const Ref<GameObject> shelf = GameObject::Create("Shelf");
      shelf->transform().SetParent(under, false);
      shelf->SetActive(false);
      asleep = Spawn<BoxCollider>(std::string(LevelRoom::kBossBlockerNames[0]), &shelf->transform());
    });
    Frame(kFrame);
    for (const Ref<BoxCollider>& blocker : blockers) EXPECT_EQ(blocker->enabled(), !c.removed);
    EXPECT_TRUE(other->enabled());
    EXPECT_TRUE(asleep->enabled());
  }
}

}  // namespace
}  // namespace vg::test
