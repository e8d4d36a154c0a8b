#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/ArenaObjectSetup.h"
#include "bosses/Boss.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshRenderer.h"
#include "player/LayerImpactReaction.h"
#include "player/PlayerAnchoredFollower.h"
#include "player/PlayerAttachTrigger.h"
#include "player/PlayerPushReaction.h"
#include "player/PoseRecord.h"
#include "services/GameTags.h"
#include "services/SoundSet.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

Ref<AudioClip> Clip(const char* name) {
  Ref<AudioClip> clip = Object::New<AudioClip>(0.5f);
  clip->SetName(name);
  return clip;
}

class SmallReactionsTest : public PlayerTest {
 protected:
  PlayerRig Player(const std::function<void(PlayerRig&)>& extra = {}) { return EnterInPlay({}, extra); }

  // An object on this layer with a collider, away from everything.
  static Ref<BoxCollider> Toucher(const char* name, int layer,
                                  const Vector3& at = Vector3(60.0f, 5.0f, 0.0f)) {
    const Ref<GameObject> object = GameObject::Create(name);
    object->SetLayer(layer);
    object->transform().SetPosition(at);
    return object->AddComponent<BoxCollider>();
  }

  // A kind-4 boss waiting for its encounter, with clips named "boss 0" to "boss 4".
  static Ref<Boss> WaitingBoss() {
    const Ref<Boss> boss = GameObject::Create("Boss")->AddComponent<Boss>();
    boss->kind = 4;
    boss->mode = Boss::kModeWaiting;
    SoundSet& sounds = *boss->gameObject().AddComponent<SoundSet>();
    for (const char* name : {"boss 0", "boss 1", "boss 2", "boss 3", "boss 4"})
      sounds.clipList.push_back(Clip(name));
    return boss;
  }

  // What a collision with this collider reports.
  static Collision Touching(const Ref<Collider>& other) {
    Collision collision;
    collision.Reset(other);
    return collision;
  }
};

// The push obstacle: from the front item 1 holds it off; from behind, without the item or on a ladder
// it costs 2 with reaction 18. Either way it ends with its effect and sound.
TEST_F(SmallReactionsTest, ThePushObstacleHurtsUnlessHeldOffFromTheFront) {
  struct Case {
    const char* name;
    float obstacleX;  // the player stands at 0, facing right
    bool facingRight = true;
    bool item1 = true;
    bool ladder = false;
    bool hurts;
  };
  const Case cases[] = {
      {.name = "from the front with item 1", .obstacleX = 1.0f, .hurts = false},
      {.name = "from behind with item 1", .obstacleX = -1.0f, .hurts = true},
      {.name = "facing left, from the front", .obstacleX = -1.0f, .facingRight = false, .hurts = false},
      {.name = "facing left, from behind", .obstacleX = 1.0f, .facingRight = false, .hurts = true},
      {.name = "from the front without item 1", .obstacleX = 1.0f, .item1 = false, .hurts = true},
      {.name = "on a ladder", .obstacleX = 1.0f, .ladder = true, .hurts = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    rig.controller->facingRight = c.facingRight;
    rig.controller->isOnLadder = c.ladder;
    rig.equipment->currentItemType = c.item1 ? 1 : 2;
    rig.equipment->itemActive = true;
    const float health = rig.status->health;
    const Ref<GameObject> obstacle = GameObject::Create("Obstacle");
    // Above the player, out of reach: the case hands it its collision.
    obstacle->transform().SetPosition(Vector3(c.obstacleX, 5.0f, 0.0f));
    obstacle->AddComponent<BoxCollider>();
    obstacle->AddComponent<Rigidbody>()->SetUseGravity(false);
    const Ref<PlayerPushReaction> push = obstacle->AddComponent<PlayerPushReaction>();
    push->effectPrefab = GameObject::Create("Burst");
    push->endClip = Clip("end");
    Frame(kStep);
    const ClipsPlayed plays;
    push->OnCollisionEnter(Touching(rig.capsule));
    EXPECT_EQ(rig.status->health, c.hurts ? health - 2.0f : health);
    if (c.hurts) {
      EXPECT_EQ(rig.animation->frontHurtState, 90);  // the front reaction (18) was shown
    }
    EXPECT_FALSE(obstacle->activeSelf());
    ASSERT_FALSE(plays.Names().empty());
    EXPECT_EQ(plays.Names().back(), "end");  // after the player's hurt sound, if any
    EXPECT_TRUE(GameObject::Find("Burst(Clone)"));
    Object::DestroyImmediate(GameObject::Find("Burst(Clone)"));
  }
}

// It is driven by its force until it touches the stop object; a layer-8 object that is not the player
// ends it without harm; a stop-tagged trigger switches it off.
TEST_F(SmallReactionsTest, ThePushObstacleIsDrivenUntilStoppedOrEnded) {
  const PlayerRig rig = Player();
  const float health = rig.status->health;
  const Ref<GameObject> obstacle = GameObject::Create("Obstacle");
  obstacle->transform().SetPosition(Vector3(60.0f, 5.0f, 0.0f));
  obstacle->AddComponent<BoxCollider>();
  const Ref<Rigidbody> body = obstacle->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetVelocity(Vector3(0.0f, 3.0f, 0.0f));
  const Ref<PlayerPushReaction> push = obstacle->AddComponent<PlayerPushReaction>();
  Frame(kStep);
  EXPECT_TRUE(push->moving);
  EXPECT_LT(body->velocity().x, 0.0f);  // pushed along (-1, 0, 0)
  EXPECT_EQ(body->velocity().y, 0.0f);  // at rest before the first frame

  push->OnCollisionEnter(Touching(Toucher(PlayerPushReaction::kStopObjectName.data(), 0)));
  EXPECT_FALSE(push->moving);
  EXPECT_TRUE(obstacle->activeSelf());

  push->OnCollisionEnter(Touching(Toucher("Not the player", PlayerRig::kPlayerLayer)));
  EXPECT_FALSE(obstacle->activeSelf());
  EXPECT_EQ(rig.status->health, health);

  obstacle->SetActive(true);
  const Ref<BoxCollider> stop = Toucher("Stop", 0);
  stop->gameObject().SetTag(std::string(PlayerPushReaction::kObstacleStopTag));
  push->OnTriggerEnter(*stop);
  EXPECT_FALSE(obstacle->activeSelf());
}

// The layer impact counts layers 0, 8, 12 and 17 only: each gives its effect and sound and ends it; the
// player tells the boss; the protective object drains 500 energy and costs 1 health, with or without a
// boss to tell.
TEST_F(SmallReactionsTest, TheLayerImpactReactsByLayer) {
  struct Case {
    const char* name;
    int layer;
    bool playerTag = false;
    bool boss = true;
    bool counts;
    float energyCost = 0.0f;
    float healthCost = 0.0f;
  };
  const Case cases[] = {
      {.name = "layer 9", .layer = 9, .counts = false},
      {.name = "layer 0", .layer = 0, .counts = true},
      {.name = "the ground", .layer = 12, .counts = true},
      {.name = "the player", .layer = 8, .playerTag = true, .counts = true},
      {.name = "the protective object",
       .layer = 17,
       .counts = true,
       .energyCost = 500.0f,
       .healthCost = 1.0f},
      {.name = "the protective object, no boss",
       .layer = 17,
       .boss = false,
       .counts = true,
       .energyCost = 500.0f,
       .healthCost = 1.0f},
      {.name = "the player, no boss", .layer = 8, .playerTag = true, .boss = false, .counts = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    rig.equipment->maxEnergy = 1000.0f;
    rig.equipment->energy = 800.0f;
    const float health = rig.status->health;
    Ref<Boss> boss;
    if (c.boss) {
      boss = GameObject::Create("Boss")->AddComponent<Boss>();
      boss->kind = 4;
      boss->mode = Boss::kModeChase;
    }
    const Ref<GameObject> object = GameObject::Create("Impact");
    const Ref<LayerImpactReaction> impact = object->AddComponent<LayerImpactReaction>();
    impact->effectPrefab = GameObject::Create("Splash");
    impact->impactClip = Clip("impact");
    const Ref<BoxCollider> other = Toucher("Other", c.layer);
    if (c.playerTag) other->gameObject().SetTag(std::string(kPlayerTag));
    const ClipsPlayed plays;
    impact->OnTriggerEnter(*other);
    EXPECT_EQ(object->activeSelf(), !c.counts);
    EXPECT_EQ(plays.Names().empty(), !c.counts);
    if (c.counts) {
      EXPECT_EQ(plays.Names().front(), "impact");
    }
    EXPECT_EQ(static_cast<bool>(GameObject::Find("Splash(Clone)")), c.counts);
    EXPECT_EQ(rig.equipment->energy, 800.0f - c.energyCost);
    EXPECT_EQ(rig.status->health, health - c.healthCost);
    // The kind-4 boss stops its chase at a contact of the player or its protective object.
    if (boss) {
      const bool told = c.counts && (c.playerTag || c.layer == 17);
      EXPECT_EQ(boss->mode, told ? Boss::kModeContact : Boss::kModeChase);
    }
    if (const Ref<GameObject> splash = GameObject::Find("Splash(Clone)")) Object::DestroyImmediate(splash);
  }
}

// The trap plays the boss's clip 4, freezes a player who can be hurt, and a waiting boss begins.
TEST_F(SmallReactionsTest, TheTrapFreezesThePlayerAndStartsAWaitingBoss) {
  for (bool hittable : {true, false}) {
    SCOPED_TRACE(testing::Message() << "player hittable " << hittable);
    const PlayerRig rig = Player();
    rig.status->canTakeDamage = hittable;
    const Ref<Boss> boss = WaitingBoss();
    const Ref<LayerImpactReaction> impact = GameObject::Create("Impact")->AddComponent<LayerImpactReaction>();
    const ClipsPlayed plays;
    impact->OnTriggerEnter(*Toucher(LayerImpactReaction::kTrapName.data(), 0));
    EXPECT_EQ(plays.Names(), std::vector<std::string>{"boss 4"});
    EXPECT_EQ(rig.controller->isFrozen, hittable);
    EXPECT_EQ(boss->mode, Boss::kModeChase);  // its encounter began
  }
}

// The sprung trap shows on the boss's side animator of its side (left below x 0) and freezes the player;
// without a boss only the freeze is left, and a boss without the arena's props skips the animators.
TEST_F(SmallReactionsTest, TheTrapPlaysOnItsSideAndFreezesWithOrWithoutABoss) {
  struct Case {
    const char* name;
    float trapX;
    bool boss = true;
    bool props = true;
    int playedOn;  // which side animator shows the trap; -1 neither
  };
  const Case cases[] = {
      {.name = "left", .trapX = -3.0f, .playedOn = 0},
      {.name = "right", .trapX = 3.0f, .playedOn = 1},
      {.name = "at 0", .trapX = 0.0f, .playedOn = 1},
      {.name = "no arena props", .trapX = -3.0f, .props = false, .playedOn = -1},
      {.name = "no boss", .trapX = -3.0f, .boss = false, .playedOn = -1},
  };
  AnimatorControllerData data;
  data.states.resize(2);
  data.states[0].name = "Idle";
  data.states[1].name = std::string(LayerImpactReaction::kTrapName);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    std::vector<Ref<Animator>> sides;
    for (const char* name : {"Left", "Right"}) {
      sides.push_back(GameObject::Create(name)->AddComponent<Animator>());
      sides.back()->SetRuntimeAnimatorController(Object::New<AnimatorController>(data));
    }
    Ref<Boss> boss;
    if (c.boss) {
      boss = WaitingBoss();
      if (c.props) boss->gameObject().AddComponent<ArenaObjectSetup>()->sideAnimators = sides;
    }
    const Ref<LayerImpactReaction> impact = GameObject::Create("Impact")->AddComponent<LayerImpactReaction>();
    const ClipsPlayed plays;
    impact->OnTriggerEnter(*Toucher(LayerImpactReaction::kTrapName.data(), 0, Vector3(c.trapX, 5.0f, 0.0f)));
    EXPECT_EQ(plays.Names(), c.boss ? std::vector<std::string>{"boss 4"} : std::vector<std::string>{});
    for (int side : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "side " << side);
      EXPECT_EQ(sides[static_cast<std::size_t>(side)]->GetCurrentAnimatorStateInfo(0).IsName(
                    LayerImpactReaction::kTrapName),
                side == c.playedOn);
    }
    EXPECT_TRUE(rig.controller->isFrozen);
    if (boss) {
      EXPECT_EQ(boss->mode, Boss::kModeChase);
    }
    EXPECT_FALSE(impact->gameObject().activeSelf());
  }
}

// At the climb's end the figure goes back under the player in the model's place, hidden, and the player
// has its look, its actions and its hands free again; other event values do nothing.
TEST_F(SmallReactionsTest, TheClimbFigureHandsControlBackAtEvent35) {
  for (int value : {34, 35}) {
    SCOPED_TRACE(testing::Message() << "event " << value);
    const PlayerRig rig = Player();
    const Ref<GameObject> figure = GameObject::Create("Figure");
    figure->transform().SetPosition(Vector3(3.0f, 4.0f, 0.0f));
    const Ref<Animator> animator = PlayerRig::AddStateAnimator(figure);
    animator->SetInteger(PlayerAnimation::kStateParameter, 35);
    const Ref<GameObject> part = GameObject::Create("Part");
    part->transform().SetParent(&figure->transform());
    const Ref<Renderer> renderer = part->AddComponent<MeshRenderer>();
    // Switched off now, shown with the rest at the next climb: it must be hidden too.
    const Ref<GameObject> offPart = GameObject::Create("Off part");
    offPart->transform().SetParent(&figure->transform());
    const Ref<Renderer> offRenderer = offPart->AddComponent<MeshRenderer>();
    offPart->SetActive(false);
    const Ref<PlayerAttachTrigger> attach = figure->AddComponent<PlayerAttachTrigger>();
    rig.model->transform().SetLocalPosition(Vector3(0.0f, 0.25f, 0.0f));
    rig.outfit->SetVisible(false);
    rig.actions->SetActionsEnabled(false);
    rig.controller->isHanging = true;

    attach->OnAttachEvent(value);
    const bool ends = value == 35;
    EXPECT_EQ(animator->GetInteger(PlayerAnimation::kStateParameter), ends ? 0 : 35);
    EXPECT_EQ(figure->transform().parent() == Ref<Transform>(&rig.player->transform()), ends);
    if (ends) {
      EXPECT_EQ(figure->transform().localPosition(), Vector3(0.0f, 0.25f, 0.0f));
    }
    EXPECT_EQ(rig.bodyRenderer->enabled(), ends);
    EXPECT_EQ(rig.actions->actionsEnabled, ends);
    EXPECT_EQ(rig.controller->isHanging, !ends);
    EXPECT_EQ(renderer->enabled(), !ends);
    EXPECT_EQ(offRenderer->enabled(), !ends);
  }
}

// An equipment effect follows the player on the ground only; entries 11 (one unit up) and 14 (the
// anchor) follow in the air too; all but entry 13 stay upright.
TEST_F(SmallReactionsTest, TheAnchoredFollowerFollowsByEntry) {
  struct Case {
    const char* name;
    int entry;  // of the equipment's objects; none below 0
    bool grounded;
    Vector3 at;
    bool upright = true;
  };
  const Vector3 start(40.0f, 40.0f, 0.0f);
  const Vector3 playerAt(2.0f, 0.0f, 0.0f);
  const Vector3 anchorAt(5.0f, 6.0f, 0.0f);
  const Case cases[] = {
      {.name = "not an entry, grounded", .entry = -1, .grounded = true, .at = playerAt},
      {.name = "not an entry, in the air", .entry = -1, .grounded = false, .at = start},
      {.name = "entry 11 in the air",
       .entry = 11,
       .grounded = false,
       .at = playerAt + Vector3(0.0f, 1.0f, 0.0f)},
      {.name = "entry 14 in the air", .entry = 14, .grounded = false, .at = anchorAt},
      {.name = "entry 13 grounded", .entry = 13, .grounded = true, .at = playerAt, .upright = false},
      {.name = "entry 13 in the air", .entry = 13, .grounded = false, .at = start, .upright = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    rig.body->SetIsKinematic(true);
    rig.player->transform().SetPosition(playerAt);
    rig.equipment->attachAnchor = &GameObject::Create("Anchor")->transform();
    rig.equipment->attachAnchor->SetPosition(anchorAt);
    Ref<Transform> target = c.entry >= 0 ? rig.equipment->objects[static_cast<std::size_t>(c.entry)]
                                         : Ref<Transform>(&GameObject::Create("Effect")->transform());
    target->gameObject().SetActive(true);
    target->SetParent({});
    target->SetPosition(start);
    const Quaternion turned = Quaternion::Euler(0.0f, 0.0f, 30.0f);
    target->SetRotation(turned);
    target->gameObject().AddComponent<PlayerAnchoredFollower>();
    rig.controller->surfaceContact = c.grounded;
    Frame(kStep);
    EXPECT_EQ(target->position(), c.at);
    EXPECT_EQ(target->rotation(), c.upright ? Quaternion::identity() : turned);
  }
}

// The record keeps its four values as given.
TEST(PoseRecordTest, KeepsItsValues) {
  const PoseRecord record(Vector3(0.5f, -1.0f, 2.0f), 0.75f, 0.25f, 3);
  EXPECT_EQ(record.position, Vector3(0.5f, -1.0f, 2.0f));
  EXPECT_EQ(record.weight, 0.75f);
  EXPECT_EQ(record.value, 0.25f);
  EXPECT_EQ(record.count, 3);
  const PoseRecord zero;
  EXPECT_EQ(zero.position, Vector3::zero());
  EXPECT_EQ(zero.count, 0);
}

}  // namespace
}  // namespace vg::test
