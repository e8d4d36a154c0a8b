#include "levels/cutscenes/CutsceneD.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogue/NpcConversation.h"
#include "levels/cutscenes/CutsceneE.h"
#include "levels/cutscenes/ShowPerformer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "services/SoundSet.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/services/ClipsPlayed.h"
#include "support/services/GameFlowFixture.h"
#include "world/AnimatedMover.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

constexpr Vector3 kNpcAt{474.0f, 74.5f, 12.5f};  // where the zone that fixes the camera puts it
constexpr Vector3 kCreatureEuler{20.0f, 130.0f, 0.0f};

bool SameRotation(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b) < 0.01f; }

// Scene 8 with the whole encounter: the npc (sounds, a kinematic body, an animated first child, a talk
// zone), the second character, the creature (animator, sounds, a switched-off mover and a renderer on a
// child), a show performer, the four colliders and the creature's two materials; the cutscene sits on
// the encounter zone with its own trigger.
class CutsceneDTest : public GameFlowTest {
 protected:
  void LoadEncounter(int room = 0) {
    Load(8, {.sceneRoom = room, .extra = [this] { Build(); }});
    playerCollider = level.player->GetComponent<CapsuleCollider>();
  }

  void Build() {
    // Room for every sound the encounter plays at once.
    Ref<GameObject> pool = GameObject::Find("Sfx");
    for (int i = 0; i < 3; ++i) pool->AddComponent<AudioSource>()->SetPlayOnAwake(false);
    Ref<GameObject> zone = GameObject::Create("Encounter");
    cutscene = zone->AddComponent<CutsceneD>();
    zoneCollider = zone->AddComponent<BoxCollider>();
    zoneCollider->SetIsTrigger(true);

    cutscene->npc = GameObject::Create("Npc");
    npcSounds = Sounds(cutscene->npc, {{&SoundSet::clip05, "NpcCry"}, {&SoundSet::clip14, "NpcCall"},
                                       {&SoundSet::clip15, "NpcThanks"}});
    npcBody = cutscene->npc->AddComponent<Rigidbody>();
    npcBody->SetMass(2.0f);
    npcBody->SetIsKinematic(true);
    npcBody->SetUseGravity(false);
    npcModel = PlayerRig::AddStateAnimator(Child(cutscene->npc, "NpcModel"));
    talk = Child(cutscene->npc, "Talk")->AddComponent<NpcConversation>();
    talk->key = "Talk.Scene8.Waiting";

    cutscene->secondCharacter = GameObject::Create("Second");
    second = PlayerRig::AddStateAnimator(cutscene->secondCharacter);
    Sounds(cutscene->secondCharacter, {{&SoundSet::clip13, "SecondLine"}, {&SoundSet::clip14, "SecondCall"}});

    Ref<GameObject> creatureObject = GameObject::Create("Creature");
    cutscene->creature = &creatureObject->transform();
    creatureAnimator = PlayerRig::AddStateAnimator(creatureObject);
    Sounds(creatureObject, {{&SoundSet::clip02, "CreatureBite"}, {&SoundSet::clip04, "CreatureCry"}});
    mover = creatureObject->AddComponent<AnimatedMover>();
    mover->SetEnabled(false);
    renderer = Child(creatureObject, "Body")->AddComponent<MeshRenderer>();
    normal = Object::New<Material>();
    normal->SetName("CreatureSkin");
    flash = Object::New<Material>();
    flash->SetName("CreatureFlash");
    renderer->SetSharedMaterial(normal);
    cutscene->creatureMaterials = {normal, flash};

    Ref<ShowPerformer> show = GameObject::Create("Show")->AddComponent<ShowPerformer>();
    show->target = shown = GameObject::Create("Shown");
    shown->SetActive(false);
    cutscene->performer = show;
    for (Ref<Collider>* collider :
         {&cutscene->colliderA, &cutscene->colliderB, &cutscene->colliderC, &cutscene->colliderD}) {
      *collider = GameObject::Create("Blocker")->AddComponent<BoxCollider>();
    }
    // Out of the player's way: the tests walk it in by hand.
    Ref<GameObject> creatureZone = GameObject::Create(std::string(CutsceneE::kCreatureZone));
    creatureZone->transform().SetPosition(Vector3(0.0f, -500.0f, 0.0f));
    creatureZone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    sendZone = creatureZone->AddComponent<CutsceneE>();
  }

  static Ref<GameObject> Child(const Ref<GameObject>& parent, const char* name) {
    Ref<GameObject> child = GameObject::Create(name);
    child->transform().SetParent(&parent->transform(), false);
    return child;
  }
  struct Slot {
    ClipList SoundSet::*slot;
    const char* clip;
  };
  static Ref<SoundSet> Sounds(const Ref<GameObject>& object, std::vector<Slot> slots) {
    Ref<SoundSet> sounds = object->AddComponent<SoundSet>();
    for (const Slot& s : slots) (*sounds).*s.slot = {AudioClip::Create(s.clip, 1.0f)};
    return sounds;
  }

  void Run(float seconds) { Frames(static_cast<int>(seconds * 64.0f + 0.5f), kFrame); }
  static int StateOf(const Ref<Animator>& animator) {
    return animator->GetInteger(PlayerAnimation::kStateParameter);
  }
  Transform& CameraTransform() const { return level.camera->transform(); }
  Transform& Creature() const { return *cutscene->creature; }
  // What the scene's zone does when the player walks into it with the creature ready.
  void SendCreature(float x = 520.0f) {
    cutscene->npc->transform().SetPosition(kNpcAt);
    Creature().SetPosition(Vector3(x, 72.0f, 0.0f));
    Creature().SetEulerAngles(Vector3(0.0f, -90.0f, 0.0f));
    mover->direction = Vector3(0.0f, 0.0f, 1.0f);
    mover->speed = 12.5f;
    mover->SetEnabled(true);
    Creature().gameObject().SetActive(true);
    cutscene->approaching = true;
    cutscene->countdownRunning = true;
    cutscene->readyForCreature = false;
  }
  // Sends the creature from within reach and lets the window open.
  void OpenWindow() {
    SendCreature(kNpcAt.x + 5.0f);
    mover->SetEnabled(false);
    Frame(kFrame);
  }

  Ref<CutsceneD> cutscene;
  Ref<BoxCollider> zoneCollider;
  Ref<CapsuleCollider> playerCollider;
  Ref<SoundSet> npcSounds;
  Ref<Rigidbody> npcBody;
  Ref<Animator> npcModel;
  Ref<NpcConversation> talk;
  Ref<Animator> second;
  Ref<Animator> creatureAnimator;
  Ref<AnimatedMover> mover;
  Ref<MeshRenderer> renderer;
  Ref<Material> normal;
  Ref<Material> flash;
  Ref<GameObject> shown;
  Ref<CutsceneE> sendZone;
};

TEST_F(CutsceneDTest, StartHidesTheCastByRoomAndFlags) {
  struct Case {
    const char* name;
    int room;
    bool bossCleared = false;
    bool rescued = false;
    bool npcShown;
  };
  const Case cases[] = {
      {.name = "room 0", .room = 0, .npcShown = true},
      {.name = "room 1", .room = 1, .npcShown = true},
      {.name = "room 0 after the boss of scene 9", .room = 0, .bossCleared = true, .npcShown = false},
      {.name = "room 1 after the boss of scene 9", .room = 1, .bossCleared = true, .npcShown = false},
      {.name = "room 2", .room = 2, .npcShown = false},
      {.name = "room 3", .room = 3, .npcShown = false},
      {.name = "room 0, rescue done", .room = 0, .rescued = true, .npcShown = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = SaveData{};
    SaveManager::current.bossStageCleared3 = c.bossCleared;
    SaveManager::current.dialogueFlag9 = c.rescued;
    LoadEncounter(c.room);
    EXPECT_EQ(cutscene->npc->activeSelf(), c.npcShown);
    EXPECT_FALSE(cutscene->secondCharacter->activeSelf());
    EXPECT_FALSE(Creature().gameObject().activeSelf());
    EXPECT_FALSE(cutscene->colliderA->enabled());
    EXPECT_FALSE(cutscene->colliderB->enabled());
    EXPECT_EQ(cutscene->colliderC->enabled(), !c.rescued);
    EXPECT_FALSE(cutscene->colliderD->enabled());
  }
}

TEST_F(CutsceneDTest, TheZoneStartsTheIntroductionOnceForThePlayerBeforeTheRescue) {
  struct Case {
    const char* name;
    bool otherTag = false;
    bool rescued = false;
    bool starts;
  };
  const Case cases[] = {
      {.name = "the player", .starts = true},
      {.name = "another collider", .otherTag = true, .starts = false},
      {.name = "the rescue done", .rescued = true, .starts = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = SaveData{};
    SaveManager::current.dialogueFlag9 = c.rescued;
    LoadEncounter();
    if (c.otherTag) level.player->gameObject().SetTag("Untagged");
    cutscene->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(!level.flow->controlEnabled, c.starts);
    EXPECT_EQ(zoneCollider->enabled(), !c.starts);
  }
}

TEST_F(CutsceneDTest, TheIntroductionStagesTheCreatureAndHandsOverToTheDialogue) {
  LoadEncounter();
  const ClipsPlayed clips;
  cutscene->OnTriggerEnter(*playerCollider);
  EXPECT_EQ(level.player->position(), Vector3(468.1f, 66.0f, 0.0f));
  EXPECT_EQ(PlayerAnimation::instance->State(), 1);
  EXPECT_FALSE(PlayerController::instance->isInteracting);
  EXPECT_EQ(Creature().position(), Vector3(462.0f, 65.0f, 5.0f));
  EXPECT_TRUE(shown->activeSelf());

  struct Step {
    float at;  // seconds since the player entered
    Vector3 camera;
    Vector3 cameraEuler;
    bool creatureShown;
    int creatureState;
    int npcState;
    bool secondShown;
    int secondState;
    // Placements, where a step makes one.
    std::optional<Vector3> creatureAt = {};
    std::optional<Vector3> npcAt = {};
    std::optional<Vector3> npcEuler = {};
    std::optional<Vector3> secondAt = {};
    std::optional<Vector3> secondEuler = {};
  };
  const Vector3 wide{469.0f, 66.75f, -1.75f}, wideEuler{-10.0f, -29.0f, 0.0f};
  const Vector3 close{468.3f, 67.75f, -1.0f}, closeEuler{-20.0f, 0.0f, 0.0f};
  const Step steps[] = {
      {.at = 0.95f, .camera = wide, .cameraEuler = wideEuler, .creatureShown = true, .creatureState = 0,
       .npcState = 0, .secondShown = false, .secondState = 0, .creatureAt = Vector3(462.0f, 65.0f, 5.0f)},
      {.at = 1.05f, .camera = {487.0f, 66.75f, 7.5f}, .cameraEuler = {0.0f, 22.0f, 0.0f},
       .creatureShown = true, .creatureState = 0, .npcState = 8, .secondShown = false, .secondState = 0,
       .npcAt = Vector3(489.0f, 66.0f, 10.0f), .npcEuler = Vector3(0.0f, -130.0f, 0.0f)},
      {.at = 2.05f, .camera = wide, .cameraEuler = wideEuler, .creatureShown = true, .creatureState = 5,
       .npcState = 8, .secondShown = false, .secondState = 0, .creatureAt = Vector3(465.5f, 64.5f, 2.0f)},
      {.at = 4.95f, .camera = wide, .cameraEuler = wideEuler, .creatureShown = true, .creatureState = 5,
       .npcState = 8, .secondShown = false, .secondState = 0},
      {.at = 5.05f, .camera = close, .cameraEuler = closeEuler, .creatureShown = false, .creatureState = 5,
       .npcState = 8, .secondShown = true, .secondState = 3, .secondAt = Vector3(468.5f, 66.0f, 5.0f),
       .secondEuler = Vector3(0.0f, 180.0f, 0.0f)},
      {.at = 6.5f, .camera = close, .cameraEuler = closeEuler, .creatureShown = false, .creatureState = 5,
       .npcState = 8, .secondShown = true, .secondState = 3},
      {.at = 8.1f, .camera = {468.1f, 66.75f, -5.0f}, .cameraEuler = closeEuler, .creatureShown = false,
       .creatureState = 5, .npcState = 8, .secondShown = true, .secondState = 3},
  };
  float now = 0.0f;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.at);
    Run(step.at - now);
    now = step.at;
    EXPECT_EQ(CameraTransform().position(), step.camera);
    EXPECT_TRUE(SameRotation(CameraTransform().rotation(), Quaternion::Euler(step.cameraEuler)));
    EXPECT_EQ(Creature().gameObject().activeSelf(), step.creatureShown);
    EXPECT_EQ(StateOf(creatureAnimator), step.creatureState);
    EXPECT_EQ(StateOf(npcModel), step.npcState);
    EXPECT_EQ(cutscene->secondCharacter->activeSelf(), step.secondShown);
    EXPECT_EQ(StateOf(second), step.secondState);
    EXPECT_FALSE(level.camera->enabled());
    EXPECT_FALSE(level.flow->controlEnabled);
    if (step.creatureAt) {
      EXPECT_EQ(Creature().position(), *step.creatureAt);
      EXPECT_TRUE(SameRotation(Creature().rotation(), Quaternion::Euler(kCreatureEuler)));
    }
    const Transform& npc = cutscene->npc->transform();
    if (step.npcAt) {
      EXPECT_EQ(npc.position(), *step.npcAt);
    }
    if (step.npcEuler) {
      EXPECT_TRUE(SameRotation(npc.rotation(), Quaternion::Euler(*step.npcEuler)));
    }
    const Transform& secondCharacter = cutscene->secondCharacter->transform();
    if (step.secondAt) {
      EXPECT_EQ(secondCharacter.position(), *step.secondAt);
    }
    if (step.secondEuler) {
      EXPECT_TRUE(SameRotation(secondCharacter.rotation(), Quaternion::Euler(*step.secondEuler)));
    }
    if (step.at == 2.05f) {
      EXPECT_TRUE(SameRotation(level.player->rotation(), Quaternion::Euler(0.0f, -90.0f, 0.0f)));
    }
  }
  EXPECT_EQ(level.hud->currentSubtitleKey, CutsceneD::kIntroSubtitleKey);
  EXPECT_THAT(clips.Names(), ElementsAre("NpcCall", "CreatureCry", "SecondCall", "SecondLine"));
}

TEST_F(CutsceneDTest, TheCreatureRisesAndTheCameraGlidesToItsMark) {
  LoadEncounter();
  cutscene->OnTriggerEnter(*playerCollider);
  Run(3.05f);
  EXPECT_TRUE(mover->enabled());
  EXPECT_EQ(mover->speed, 2.0f);
  EXPECT_EQ(mover->direction, Vector3::up());
  const Vector3 from = Creature().position();
  Run(0.5f);
  // Up in the creature's own space, tilted with it: two units a second.
  ExpectNear(Creature().position() - from, Creature().up() * 1.0f, 0.05f);

  Run(6.5f - 3.55f);
  const Vector3 end{468.1f, 66.75f, -5.0f};
  float last = Vector3::Distance(CameraTransform().position(), end);
  bool glided = false;
  for (int frame = 0; frame < 98; ++frame) {
    Frame(kFrame);
    const float now = Vector3::Distance(CameraTransform().position(), end);
    EXPECT_LE(now, last);
    glided = glided || (now < last && now > 0.01f);
    last = now;
  }
  EXPECT_TRUE(glided);
  EXPECT_EQ(CameraTransform().position(), end);
  EXPECT_EQ(level.hud->currentSubtitleKey, CutsceneD::kIntroSubtitleKey);
}

TEST_F(CutsceneDTest, TheInterludeSendsTheSecondCharacterAwayAndReadiesTheCreature) {
  LoadEncounter();
  cutscene->secondCharacter->SetActive(true);
  level.hud->panels[HudMenuManager::kSubtitlePanel]->SetActive(true);
  PlayerAnimation::instance->SetState(1);
  const ClipsPlayed clips;
  cutscene->StartCoroutine(CutsceneD::kDialogueInterlude);
  EXPECT_FALSE(level.hud->panels[HudMenuManager::kSubtitlePanel]->activeSelf());
  EXPECT_EQ(PlayerAnimation::instance->State(), 0);
  EXPECT_EQ(StateOf(second), 9);
  Run(1.95f);
  EXPECT_TRUE(cutscene->secondCharacter->activeSelf());
  EXPECT_FALSE(cutscene->readyForCreature);
  Run(0.1f);
  EXPECT_FALSE(cutscene->secondCharacter->activeSelf());
  EXPECT_EQ(CameraTransform().position(), Vector3(487.0f, 66.75f, 7.5f));
  EXPECT_TRUE(SameRotation(CameraTransform().rotation(), Quaternion::Euler(0.0f, 22.0f, 0.0f)));
  EXPECT_EQ(level.hud->currentSubtitleKey, CutsceneD::kInterludeSubtitleKey);
  EXPECT_THAT(clips.Names(), ElementsAre("NpcThanks"));
  EXPECT_TRUE(cutscene->readyForCreature);
}

TEST_F(CutsceneDTest, TheWindowWaitsForTheCreatureToComeWithinTenUnits) {
  LoadEncounter();
  RunTraceRecorder trace;
  // Held exactly ten units away, the creature never opens the window.
  SendCreature(kNpcAt.x + 10.0f);
  mover->SetEnabled(false);
  Run(8.0f);
  EXPECT_TRUE(cutscene->approaching);
  EXPECT_EQ(cutscene->countdown, 0.0f);
  EXPECT_EQ(StateOf(npcModel), 0);

  // On its way from x 520 at 12.5 a second it takes a little under three seconds.
  SendCreature();
  Run(2.75f);
  EXPECT_TRUE(cutscene->approaching);
  EXPECT_EQ(cutscene->countdown, 0.0f);
  Run(0.2f);
  ASSERT_FALSE(cutscene->approaching);
  EXPECT_EQ(StateOf(npcModel), 8);
  EXPECT_LT(Creature().position().x - kNpcAt.x, 10.0f);
  EXPECT_GT(cutscene->countdown, 0.0f);
  EXPECT_TRUE(level.flow->controlEnabled);
  // Five seconds from that frame on.
  Run(4.8f);
  EXPECT_TRUE(cutscene->countdownRunning);
  EXPECT_THAT(trace.NotesOf("cutscene"), ElementsAre("cutscene: creature close, window open"));
  Run(0.2f);
  EXPECT_FALSE(cutscene->countdownRunning);
  EXPECT_FALSE(level.flow->controlEnabled);
  EXPECT_THAT(trace.NotesOf("cutscene"),
              ElementsAre("cutscene: creature close, window open", "cutscene: creature strikes"));
}

TEST_F(CutsceneDTest, TheStrikeThrowsTheNpcAndRestartsFromTheCheckpoint) {
  LoadEncounter();
  OpenWindow();
  mover->SetEnabled(false);
  RunTraceRecorder trace;
  const ClipsPlayed clips;
  cutscene->StartCoroutine(CutsceneD::kCreatureStrikes);
  EXPECT_FALSE(level.flow->controlEnabled);
  EXPECT_FALSE(level.actions->actionsEnabled);
  EXPECT_EQ(PlayerAnimation::instance->State(), 0);
  EXPECT_FALSE(level.camera->enabled());
  EXPECT_EQ(CameraTransform().position(), Vector3(469.0f, 76.0f, -4.0f));
  const float startX = Creature().position().x;
  Run(0.5f);
  EXPECT_LT(Creature().position().x, startX);
  EXPECT_GT(Creature().position().x, 469.0f);
  EXPECT_EQ(StateOf(creatureAnimator), 0);
  Run(0.55f);
  EXPECT_EQ(Creature().position(), Vector3(469.0f, 72.0f, 0.0f));
  EXPECT_EQ(StateOf(creatureAnimator), 4);
  EXPECT_THAT(clips.Names(), ElementsAre("CreatureBite"));
  EXPECT_TRUE(npcBody->isKinematic());

  Run(0.8f);
  EXPECT_THAT(clips.Names(), ElementsAre("CreatureBite", "NpcCry"));
  EXPECT_EQ(StateOf(npcModel), 6);
  EXPECT_FALSE(npcBody->isKinematic());
  EXPECT_TRUE(npcBody->useGravity());
  // One impulse of (0, 20, 50) on a body of mass 2; gravity has only just begun to pull.
  const Vector3 thrown = npcBody->velocity();
  EXPECT_NEAR(thrown.x, 0.0f, 1e-4f);
  EXPECT_NEAR(thrown.y, 10.0f, 0.6f);
  EXPECT_NEAR(thrown.z, 25.0f, 1e-3f);
  EXPECT_TRUE(cutscene->npc->activeSelf());
  EXPECT_TRUE(trace.NotesOf("restart").empty());

  Run(2.0f);
  EXPECT_FALSE(cutscene->npc->activeSelf());
  EXPECT_THAT(trace.NotesOf("restart"), ElementsAre("restart: from the last checkpoint"));
}

// Kept as the encounter has it: the count is never reset, so a second window in one load is already
// past its five seconds when the creature arrives.
TEST_F(CutsceneDTest, ASecondApproachInOneLoadStrikesAtOnce) {
  LoadEncounter();
  OpenWindow();
  Run(5.1f);
  ASSERT_FALSE(cutscene->countdownRunning);
  cutscene->StopAllCoroutines();  // the strike ends before its restart would reload the scene
  RunTraceRecorder trace;
  SendCreature(kNpcAt.x + 10.5f);
  mover->SetEnabled(false);
  Run(1.0f);
  EXPECT_TRUE(cutscene->countdownRunning);  // held while far, as before
  Creature().SetPosition(kNpcAt + Vector3(5.0f, 0.0f, 0.0f));
  Frame(kFrame);
  EXPECT_FALSE(cutscene->countdownRunning);
  EXPECT_THAT(trace.NotesOf("cutscene"),
              ElementsAre("cutscene: creature close, window open", "cutscene: creature strikes"));
}

// The same count as a player meets it: driven off two seconds into the window, the creature comes back
// after a second interlude and strikes three seconds after it comes close.
TEST_F(CutsceneDTest, AWindowAfterARescueGetsOnlyWhatIsLeftOfTheFiveSeconds) {
  LoadEncounter();
  cutscene->npc->transform().SetPosition(kNpcAt);
  mover->SetEnabled(true);  // still on from the introduction's rise
  RunTraceRecorder trace;
  const auto sendAndWaitUntilClose = [&] {
    cutscene->StartCoroutine(CutsceneD::kDialogueInterlude);
    Run(2.05f);
    ASSERT_TRUE(cutscene->readyForCreature);
    sendZone->OnTriggerEnter(*playerCollider);
    ASSERT_TRUE(cutscene->approaching);
    for (int frame = 0; frame < 64 * 5 && cutscene->approaching; ++frame) Frame(kFrame);
    ASSERT_FALSE(cutscene->approaching);
  };
  sendAndWaitUntilClose();
  Run(2.0f);
  ASSERT_TRUE(cutscene->countdownRunning);
  cutscene->PlayReaction();
  Run(3.05f);
  ASSERT_FALSE(Creature().gameObject().activeSelf());

  sendAndWaitUntilClose();
  Run(2.9f);
  EXPECT_TRUE(cutscene->countdownRunning);
  Run(0.2f);
  EXPECT_FALSE(cutscene->countdownRunning);
  cutscene->StopAllCoroutines();  // no restart: the fixture has no loading scene
  EXPECT_THAT(trace.NotesOf("cutscene"),
              ElementsAre("cutscene: creature encounter interlude", "cutscene: creature close, window open",
                          "cutscene: creature driven off", "cutscene: creature encounter interlude",
                          "cutscene: creature close, window open", "cutscene: creature strikes"));
}

// Engine objects are held by handle across waits: one destroyed mid-routine ends it with an error.
TEST_F(CutsceneDTest, TheIntroductionEndsWithAnErrorWhenItsCameraOrPlayerIsDestroyed) {
  struct Case {
    const char* name;
    float destroyAt;  // seconds since the player entered
    bool camera;      // else the player
  };
  const Case cases[] = {
      {.name = "the camera mid-glide", .destroyAt = 7.0f, .camera = true},
      {.name = "the player before its turn", .destroyAt = 1.5f, .camera = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadEncounter();
    cutscene->OnTriggerEnter(*playerCollider);
    Run(c.destroyAt);
    Object::Destroy(c.camera ? &level.camera->gameObject() : &level.player->gameObject());
    Run(9.0f - c.destroyAt);
    EXPECT_EQ(log().Count(LogLevel::Error, "CutsceneD.IntroSequence"), 1) << Errors();
    EXPECT_NE(level.hud->currentSubtitleKey, CutsceneD::kIntroSubtitleKey);
    log().Clear();
  }
}

TEST_F(CutsceneDTest, TheRescueClosesTheWindowWithinTheCallAndSendsTheCreatureOff) {
  LoadEncounter();
  OpenWindow();
  mover->SetEnabled(true);
  cutscene->colliderB->SetEnabled(true);
  cutscene->colliderD->SetEnabled(true);
  RunTraceRecorder trace;
  const ClipsPlayed clips;
  cutscene->PlayReaction();
  EXPECT_FALSE(cutscene->countdownRunning);
  EXPECT_TRUE(cutscene->finished);
  EXPECT_FALSE(mover->enabled());
  EXPECT_EQ(StateOf(creatureAnimator), 10);
  EXPECT_EQ(StateOf(npcModel), 0);
  EXPECT_FALSE(cutscene->colliderB->enabled());
  EXPECT_FALSE(cutscene->colliderD->enabled());
  EXPECT_THAT(clips.Names(), ElementsAre("CreatureCry", "CreatureCry"));

  Run(1.05f);
  EXPECT_TRUE(mover->enabled());
  EXPECT_EQ(mover->speed, 6.0f);
  EXPECT_EQ(mover->direction, Vector3::up());
  Run(1.9f);
  EXPECT_TRUE(Creature().gameObject().activeSelf());
  for (int frame = 0; frame < 7 && Creature().gameObject().activeSelf(); ++frame) Frame(kFrame);
  EXPECT_FALSE(Creature().gameObject().activeSelf());
  EXPECT_EQ(cutscene->npc->transform().position(), Vector3(472.0f, 66.0f, 2.0f));
  EXPECT_TRUE(SameRotation(cutscene->npc->transform().rotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f)));
  EXPECT_EQ(talk->key, CutsceneD::kRescuedTalkKey);
  EXPECT_EQ(CameraTransform().position(), level.player->position() + Vector3(0.0f, 2.0f, -7.0f));
  EXPECT_TRUE(level.camera->enabled());
  // The window stays shut: no strike however long the player waits.
  Run(6.0f);
  EXPECT_THAT(trace.NotesOf("cutscene"), ElementsAre("cutscene: creature driven off"));
}

TEST_F(CutsceneDTest, ThePlayerIsInFrontOnlyAboveNinetyDegrees) {
  struct Case {
    const char* name;
    Vector3 player;  // the creature stands at the origin facing +z
    bool inFront;
  };
  const Case cases[] = {
      {.name = "ahead", .player = {0.0f, 0.0f, 3.0f}, .inFront = true},
      {.name = "behind", .player = {0.0f, 0.0f, -3.0f}, .inFront = false},
      {.name = "exactly beside", .player = {3.0f, 0.0f, 0.0f}, .inFront = false},
      {.name = "just ahead of beside", .player = {3.0f, 0.0f, 0.01f}, .inFront = true},
      {.name = "just behind beside", .player = {-3.0f, 0.0f, -0.01f}, .inFront = false},
  };
  LoadEncounter();
  Creature().SetPosition(Vector3::zero());
  Creature().SetRotation(Quaternion::identity());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerController::instance->cachedTransform->SetPosition(c.player);
    EXPECT_EQ(cutscene->IsPlayerInFront(), c.inFront);
  }
}

TEST_F(CutsceneDTest, TheCreatureTurnsAndFlashes) {
  LoadEncounter();
  Creature().gameObject().SetActive(true);
  Creature().SetRotation(Quaternion::identity());
  const Quaternion end = Quaternion::Euler(0.0f, 40.0f, 0.0f);
  cutscene->StartCoroutine(CutsceneD::kTurnCreature);
  Run(0.5f);
  EXPECT_NEAR(Quaternion::Angle(Creature().rotation(), end), 20.0f, 1.0f);
  EXPECT_FALSE(cutscene->finished);
  Run(0.55f);
  EXPECT_EQ(Creature().rotation(), end);

  const Color flashColour = flash->color();
  cutscene->StartCoroutine(CutsceneD::kFlashCreature);
  EXPECT_TRUE(cutscene->finished);
  EXPECT_EQ(renderer->sharedMaterial()->name(), "CreatureFlash (Instance)");
  EXPECT_EQ(renderer->sharedMaterial()->color(), Color(1.0f, 1.0f, 1.0f, 50.0f / 255.0f));
  EXPECT_EQ(flash->color(), flashColour);  // the renderer's own copy takes the colour
  Run(0.95f);
  EXPECT_NE(renderer->sharedMaterial(), normal);
  Run(0.1f);
  EXPECT_EQ(renderer->sharedMaterial(), normal);
}

}  // namespace
}  // namespace vg::test
