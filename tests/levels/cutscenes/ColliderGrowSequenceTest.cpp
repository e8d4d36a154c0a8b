#include "levels/cutscenes/ColliderGrowSequence.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "services/GameTags.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

// The player at the origin and a growing box at (5, 1, 0), sized (1, 1, 1) in the scene and switched
// off until a case switches it on.
class ColliderGrowSequenceTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Make();
  }
  void Make() {
    rig = Enter({}, [&](PlayerRig&) {
      box = Spawn<BoxCollider>("Wave");
      box->SetIsTrigger(true);
      box->transform().SetPosition(Vector3(5.0f, 1.0f, 0.0f));
      grow = box->gameObject().AddComponent<ColliderGrowSequence>();
      grow->impactPrefab = GameObject::Create("Splash");
      grow->impactClip = AudioClip::Create("Thud", 0.5f);
      box->gameObject().SetActive(false);
    });
    rig.equipment->energy = 100.0f;
  }
  Ref<Collider> Touching(int layer, const std::string& name) {
    const Ref<BoxCollider> other = Spawn<BoxCollider>(name);
    other->gameObject().SetLayer(layer);
    other->transform().SetPosition(Vector3(-3.0f, 0.0f, 0.0f));
    return other;
  }
  std::vector<Vector3> Splashes() const {
    std::vector<Vector3> at;
    for (const Ref<GameObject>& object : Object::FindObjectsOfType<GameObject>())
      if (object->name() == "Splash(Clone)") at.push_back(object->transform().position());
    return at;
  }

  PlayerRig rig;
  Ref<BoxCollider> box;
  Ref<ColliderGrowSequence> grow;
};

TEST_F(ColliderGrowSequenceTest, GrowsIntoABarBackwardsEachTimeItIsSwitchedOn) {
  struct Size {
    int frames;  // after switching on
    Vector3 center, size;
  };
  struct Run {
    std::string_view name;
    std::vector<Size> sizes;
  };
  const Run runs[] = {
      {.name = "first: from the scene's size",
       .sizes = {{0, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
                 {32, {0.0f, 0.0f, -1.0f}, {0.75f, 0.75f, 2.5f}},
                 {64, {0.0f, 0.0f, -2.0f}, {0.5f, 0.5f, 4.0f}}}},
      {.name = "again: from the size the switch-off left",
       .sizes = {{0, {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}},
                 {32, {0.0f, 0.0f, -1.0f}, {0.5f, 0.5f, 2.25f}},
                 {64, {0.0f, 0.0f, -2.0f}, {0.5f, 0.5f, 4.0f}}}},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    box->gameObject().SetActive(true);
    int at = 0;
    for (const Size& s : run.sizes) {
      SCOPED_TRACE(s.frames);
      Frames(s.frames - at, kStep);
      at = s.frames;
      EXPECT_EQ(box->center(), s.center);
      EXPECT_EQ(box->size(), s.size);
    }
    box->gameObject().SetActive(false);
    EXPECT_EQ(box->center(), Vector3::zero());
    EXPECT_EQ(box->size(), Vector3(0.5f, 0.5f, 0.5f));
  }
}

TEST_F(ColliderGrowSequenceTest, ImpactsByLayerAndNameLeaveTheEffectAndSwitchItOff) {
  struct Case {
    std::string_view name;
    int layer;
    std::string objectName = "Crate";
    bool impact;
    bool sound = true;
    float energy = 100.0f;
  };
  const Case cases[] = {
      {.name = "layer 8", .layer = 8, .impact = true},
      {.name = "layer 12", .layer = 12, .impact = true},
      {.name = "layer 12, the pass-through",
       .layer = 12,
       .objectName = std::string(ColliderGrowSequence::kPassThroughName),
       .impact = false,
       .sound = false},
      {.name = "layer 17", .layer = 17, .impact = true, .energy = 60.0f},
      {.name = "layer 9", .layer = 9, .impact = false, .sound = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make();
    box->gameObject().SetActive(true);
    Frames(10, kStep);
    ClipsPlayed played;
    grow->OnTriggerEnter(*Touching(c.layer, c.objectName));
    EXPECT_EQ(box->gameObject().activeSelf(), !c.impact);
    const std::vector<Vector3> splashes = c.impact ? std::vector<Vector3>{{5.0f, 1.0f, 0.0f}} : std::vector<Vector3>{};
    const std::vector<std::string> heard = c.sound ? std::vector<std::string>{"Thud"} : std::vector<std::string>{};
    EXPECT_EQ(Splashes(), splashes);
    EXPECT_EQ(played.Names(), heard);
    EXPECT_EQ(rig.equipment->energy, c.energy);
    if (c.impact) {
      EXPECT_EQ(box->size(), Vector3(0.5f, 0.5f, 0.5f)) << "shrunk for the next use";
    }
  }
}

// The player takes the effect on itself, silently; while the boss holds the player nothing happens and
// the box can still hit something else.
TEST_F(ColliderGrowSequenceTest, ThePlayerIsHitUnlessTheBossHoldsIt) {
  box->gameObject().SetActive(true);
  rig.player->transform().SetPosition(Vector3(4.0f, 0.0f, 0.0f));
  ClipsPlayed played;
  rig.actions->bossHold = true;
  grow->OnTriggerEnter(*rig.capsule);
  EXPECT_TRUE(box->gameObject().activeSelf());
  EXPECT_TRUE(Splashes().empty());
  grow->OnTriggerEnter(*Touching(12, "Crate"));
  EXPECT_FALSE(box->gameObject().activeSelf());
  EXPECT_EQ(Splashes(), (std::vector<Vector3>{{5.0f, 1.0f, 0.0f}}));

  box->gameObject().SetActive(true);
  rig.actions->bossHold = false;
  played = ClipsPlayed{};
  grow->OnTriggerEnter(*rig.capsule);
  EXPECT_FALSE(box->gameObject().activeSelf());
  EXPECT_EQ(Splashes(), (std::vector<Vector3>{{5.0f, 1.0f, 0.0f}, {4.0f, 0.0f, 0.0f}}));
  EXPECT_TRUE(played.Names().empty());
  EXPECT_EQ(rig.equipment->energy, 100.0f);
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace vg::test
