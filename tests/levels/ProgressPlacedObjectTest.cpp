#include <string>

#include <gtest/gtest.h>

#include "dialogue/NpcConversation.h"
#include "levels/ProgressPlacedObject.h"
#include "levels/hub/HubTexts.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerAnimation.h"
#include "services/SaveManager.h"
#include "support/MathPrinters.h"
#include "support/player/HubFixture.h"

namespace vg::test {
namespace {

const Vector3 kParentAt{100.0f, 0.0f, 0.0f};
const Vector3 kBlockLocal{0.0f, 0.0f, 1.0f};

// A hub character under a parent away from the origin, with its conversation and animator on a child
// and a blocking collider of its own.
class ProgressPlacedObjectTest : public HubTest {
 protected:
  HubRig EnterWithGuide(const Vector3& guideAt = kParentAt) {
    return Enter({}, [&](HubRig&) {
      parent = GameObject::Create("GuideSpot");
      parent->transform().SetPosition(kParentAt);
      const Ref<GameObject> guideObject = GameObject::Create("Guide");
      guideObject->transform().SetParent(Ref<Transform>(&parent->transform()), false);
      guideObject->transform().SetPosition(guideAt);
      guide = guideObject->AddComponent<ProgressPlacedObject>();
      const Ref<GameObject> model = GameObject::Create("GuideModel");
      model->transform().SetParent(Ref<Transform>(&guide->transform()), false);
      talk = model->AddComponent<NpcConversation>();
      animator = model->AddComponent<Animator>();
      animator->SetRuntimeAnimatorController(HubRig::Controller());
      const Ref<GameObject> block = GameObject::Create("Block");
      block->transform().SetParent(Ref<Transform>(&guide->transform()), false);
      block->transform().SetLocalPosition(kBlockLocal);
      guide->blockCollider = block->AddComponent<BoxCollider>();
    });
  }
  int State() const { return animator->GetInteger(PlayerAnimation::kStateParameter); }

  Ref<GameObject> parent;
  Ref<ProgressPlacedObject> guide;
  Ref<NpcConversation> talk;
  Ref<Animator> animator;
};

TEST_F(ProgressPlacedObjectTest, StandsWhereTheStoryHasGotToWithTheKeyThatFits) {
  struct Case {
    const char* name;
    bool riverReached = false;
    int story = 0;
    bool firstBoss = false;
    bool secondBoss = false;
    int grown = 0;
    bool directorsStage4Object = false;  // the guide is the director's stageObjectsA[2]
    Vector3 local{};
    std::string_view key = {};  // none: the character leaves, unless it is that object
  };
  const Vector3 first{-8.0f, -1.5f, -50.0f};
  const Vector3 later{2.5f, -1.5f, -17.0f};
  const Case cases[] = {
      {.name = "before the river",
       .story = 26,
       .secondBoss = true,
       .local = first,
       .key = HubTexts::kGuideFirstMeetingKey},
      {.name = "river reached",
       .riverReached = true,
       .story = 25,
       .local = first,
       .key = HubTexts::kGuideRiverReachedKey},
      {.name = "first boss beaten",
       .riverReached = true,
       .story = 25,
       .firstBoss = true,
       .local = first,
       .key = HubTexts::kGuideFirstBossClearedKey},
      {.name = "story 26, not grown",
       .riverReached = true,
       .story = 26,
       .local = later,
       .key = HubTexts::kGuideBeforeGrowthKey},
      {.name = "story 26, grown",
       .riverReached = true,
       .story = 26,
       .grown = 7,
       .local = later,
       .key = HubTexts::kGuideGrownKey},
      {.name = "second boss beaten", .riverReached = true, .story = 26, .secondBoss = true},
      {.name = "second boss beaten, the director's stage-4 object",
       .riverReached = true,
       .story = 26,
       .secondBoss = true,
       .directorsStage4Object = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterWithGuide();
    SaveData& record = SaveManager::current;
    record = {};
    record.stageCompleted4 = c.riverReached;
    record.storyProgress = c.story;
    record.bossStageCleared1 = c.firstBoss;
    record.bossStageCleared2 = c.secondBoss;
    record.dialogueProgress = c.grown;
    if (c.directorsStage4Object) director->stageObjectsA[2] = Ref<GameObject>(&guide->gameObject());
    guide->Place();
    if (c.key.empty()) {
      EXPECT_EQ(guide->gameObject().activeSelf(), c.directorsStage4Object);
      // Not placed: where the scene put it, its collider still on and still its own.
      EXPECT_EQ(guide->transform().position(), kParentAt);
      EXPECT_TRUE(guide->blockCollider->enabled());
      EXPECT_TRUE(guide->blockCollider->transform().parent());
      continue;
    }
    EXPECT_TRUE(guide->gameObject().activeSelf());
    EXPECT_EQ(guide->transform().localPosition(), c.local);
    EXPECT_NEAR(guide->transform().eulerAngles().y, 180.0f, 0.01f);
    EXPECT_EQ(talk->key, c.key);
    EXPECT_FALSE(guide->blockCollider->enabled());
    EXPECT_FALSE(guide->blockCollider->transform().parent());
    // Taken off where the placed character had put it.
    EXPECT_EQ(guide->blockCollider->transform().position(), guide->transform().TransformPoint(kBlockLocal));
  }
}

TEST_F(ProgressPlacedObjectTest, TurnsToANearCharacterUntilItFacesIt) {
  struct Case {
    const char* name;
    Vector3 character;
    bool dialogue = false;
    bool turns = false;
  };
  const Case cases[] = {
      {.name = "3 units to the side", .character = Vector3(3.0f, 2.0f, 0.0f), .turns = true},
      {.name = "just inside 5 units", .character = Vector3(0.0f, 0.0f, 4.99f), .turns = true},
      {.name = "at 5 units", .character = Vector3(0.0f, 0.0f, 5.0f)},
      {.name = "beyond 5 units", .character = Vector3(-7.0f, 0.0f, 0.0f)},
      {.name = "near, in a dialogue", .character = Vector3(3.0f, 0.0f, 0.0f), .dialogue = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector3 at(20.0f, 0.0f, 20.0f);
    HubRig hub = EnterWithGuide(at);
    guide->cachedTransform = Ref<Transform>(&guide->transform());
    // Facing away (yaw 180), so any turn toward the character shows.
    guide->transform().SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    Place(hub, at + c.character);
    dialogue->dialogueOpen = c.dialogue;
    const Quaternion before = guide->transform().rotation();
    Frame();
    EXPECT_EQ(State(), c.turns ? ProgressPlacedObject::kTurningState : ProgressPlacedObject::kStillState);
    EXPECT_EQ(Quaternion::Angle(before, guide->transform().rotation()) > 0.0f, c.turns);
    if (!c.turns) continue;
    Frames(200);
    Vector3 toCharacter = hub.character->transform().position() - guide->transform().position();
    toCharacter.y = 0.0f;
    const float left = Vector3::Angle(toCharacter, guide->transform().forward());
    EXPECT_LE(left, ProgressPlacedObject::kFacingDegrees);
    EXPECT_EQ(State(), ProgressPlacedObject::kStillState);
    // Within the last 2 degrees it stops: another frame leaves it where it is.
    const Quaternion settled = guide->transform().rotation();
    Frame();
    EXPECT_EQ(guide->transform().rotation(), settled);
  }
}

}  // namespace
}  // namespace vg::test
