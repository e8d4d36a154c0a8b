#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogue/NpcConversation.h"
#include "levels/cutscenes/CutsceneD.h"
#include "levels/cutscenes/CutsceneE.h"
#include "platform/core/RoutineCapture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "services/GameScenes.h"
#include "services/SoundSet.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/levels/Scene10Rig.h"
#include "support/levels/Scene16Rig.h"
#include "support/services/GameFlowFixture.h"
#include "world/AnimatedMover.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

Ref<CutsceneE> Zone(std::string_view name) {
  const Ref<GameObject> object = GameObject::Create(std::string(name));
  object->AddComponent<BoxCollider>()->SetIsTrigger(true);
  return object->AddComponent<CutsceneE>();
}

// Scene 16 with its cutscene in the dark set (the boat moving, its model rowing, the rower seated) and
// the two zones, the camera and a child of the camera each carrying a collider, and the rower a
// collider of its own.
class StoryReelZonesTest : public GameTest {
 protected:
  enum class Who { kCamera, kCameraChild, kBoat, kRower };

  void LoadCutscene() {
    engine().RegisterSceneBuilder(GameScenes::kLoading, [] { GameObject::Create("Loading"); });
    LoadScene(GameScenes::kStoryReel, [this] {
      rig = Scene16Rig::Build();
      rig.cutscene->mover->gameObject().SetName(std::string(CutsceneE::kMoverName));
      colliders = {rig.camera->gameObject().AddComponent<SphereCollider>(),
                   Scene16Rig::Make("Lens", Ref<GameObject>(&rig.camera->gameObject()))
                       ->AddComponent<SphereCollider>(),
                   rig.cutscene->mover->gameObject().AddComponent<BoxCollider>(),
                   rig.cutscene->riders[0]->gameObject().AddComponent<BoxCollider>()};
      Zone(CutsceneE::kDarkSetEndZone);
      Zone(CutsceneE::kMooringZone);
      Zone("Signpost");
    });
    Frame();
    CutsceneC& c = *rig.cutscene;
    c.mover->gameObject().SetActive(true);
    c.moving = true;
    BoatModel().SetInteger(PlayerAnimation::kStateParameter, 1);
    RowerModel().SetInteger(PlayerAnimation::kStateParameter, 2);
  }
  Animator& BoatModel() const { return *rig.cutscene->mover->GetChild(0)->GetComponent<Animator>(); }
  Animator& RowerModel() const { return *rig.cutscene->riders[0]->GetChild(0)->GetComponent<Animator>(); }
  Collider& Other(Who who) const { return *colliders[static_cast<std::size_t>(who)]; }
  static CutsceneE& Find(std::string_view name) { return *GameObject::Find(name)->GetComponent<CutsceneE>(); }

  Scene16Rig rig;
  std::vector<Ref<Collider>> colliders;
};

TEST_F(StoryReelZonesTest, TheDarkSetsEndAnswersTheCameraAndTheMooringTheBoat) {
  struct Case {
    std::string_view zone;
    Who who;
    bool leaves;  // the dark set's end starts
    bool moors;   // the boat stops
  };
  const Case cases[] = {
      {.zone = CutsceneE::kDarkSetEndZone, .who = Who::kCamera, .leaves = true, .moors = false},
      // Something carried by the camera is not the camera.
      {.zone = CutsceneE::kDarkSetEndZone, .who = Who::kCameraChild, .leaves = false, .moors = false},
      {.zone = CutsceneE::kDarkSetEndZone, .who = Who::kBoat, .leaves = false, .moors = false},
      {.zone = CutsceneE::kMooringZone, .who = Who::kBoat, .leaves = false, .moors = true},
      {.zone = CutsceneE::kMooringZone, .who = Who::kRower, .leaves = false, .moors = false},
      {.zone = CutsceneE::kMooringZone, .who = Who::kCamera, .leaves = false, .moors = false},
      {.zone = "Signpost", .who = Who::kCamera, .leaves = false, .moors = false},
      {.zone = "Signpost", .who = Who::kBoat, .leaves = false, .moors = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " entered by collider " + std::to_string(static_cast<int>(c.who)));
    LoadCutscene();
    const RoutineCapture started;
    Find(c.zone).OnTriggerEnter(Other(c.who));
    if (c.leaves) {
      EXPECT_THAT(started.NamesOn(*rig.cutscene), ElementsAre(CutsceneC::kLeaveDarkSet));
    } else {
      EXPECT_THAT(started.NamesOn(*rig.cutscene), IsEmpty());
    }
    EXPECT_EQ(rig.cutscene->moving, !c.moors);
    EXPECT_EQ(BoatModel().speed(), c.moors ? CutsceneE::kMooredAnimatorSpeed : 1.0f);
    EXPECT_EQ(BoatModel().GetInteger(PlayerAnimation::kStateParameter), c.moors ? 3 : 1);
    EXPECT_EQ(RowerModel().GetInteger(PlayerAnimation::kStateParameter), c.moors ? 0 : 2);
    // A moored boat stays where it stopped.
    const Vector3 stopped = rig.cutscene->mover->position();
    Frames(8);
    EXPECT_EQ(rig.cutscene->mover->position() == stopped, c.moors);
  }
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

// A side scene with the follow camera and the player, scene 10's meeting, scene 8's encounter (the
// character in danger with its model, an inactive conversation before an active one, the second
// character, the creature, inactive, with its mover, and the four colliders) and the five zones.
class SideSceneZonesTest : public GameFlowTest {
 protected:
  static constexpr Vector3 kNpcStart{480.0f, 74.0f, 0.0f};

  void LoadZones() {
    Load(GameScenes::kFifthSideStage, {.extra = [this] {
           meeting = Scene10Rig::Build();
           BuildEncounter();
           for (const std::string_view name : {CutsceneE::kMeetingZone, CutsceneE::kEncounterViewZone,
                                               CutsceneE::kCreatureZone, std::string_view("Signpost")}) {
             Zone(name);
           }
           stranger = GameObject::Create("Crate")->AddComponent<BoxCollider>();
         }});
    player = level.player->GetComponent<Collider>();
  }

  static void Enter(std::string_view zone, Collider& other) {
    GameObject::Find(zone)->GetComponent<CutsceneE>()->OnTriggerEnter(other);
  }
  static void Leave(std::string_view zone, Collider& other) {
    GameObject::Find(zone)->GetComponent<CutsceneE>()->OnTriggerExit(other);
  }
  Collider& Other(bool isPlayer) const { return isPlayer ? *player : *stranger; }
  static Transform& MainCamera() { return Camera::main()->transform(); }

  Scene10Rig meeting;
  Ref<CutsceneD> encounter;
  Ref<NpcConversation> hiddenTalk;
  Ref<NpcConversation> talk;
  Ref<AnimatedMover> creatureMover;
  Ref<Collider> player;
  Ref<Collider> stranger;

 private:
  void BuildEncounter() {
    encounter = GameObject::Create("Encounter")->AddComponent<CutsceneD>();
    const Ref<GameObject> npc = GameObject::Create("Villager");
    npc->transform().SetPosition(kNpcStart);
    npc->AddComponent<SoundSet>();
    npc->AddComponent<Rigidbody>()->SetIsKinematic(true);
    PlayerRig::AddStateAnimator(Scene16Rig::Make("VillagerModel", npc));
    const Ref<GameObject> hidden = Scene16Rig::Make("OldTalk", npc);
    hiddenTalk = hidden->AddComponent<NpcConversation>();
    hidden->SetActive(false);
    talk = Scene16Rig::Make("Talk", npc)->AddComponent<NpcConversation>();
    encounter->npc = npc;
    encounter->secondCharacter = GameObject::Create("Helper");
    PlayerRig::AddStateAnimator(encounter->secondCharacter);
    encounter->secondCharacter->AddComponent<SoundSet>();
    const Ref<GameObject> creature = GameObject::Create("Creature");
    PlayerRig::AddStateAnimator(creature);
    creature->AddComponent<SoundSet>();
    creature->AddComponent<MeshRenderer>();
    creatureMover = creature->AddComponent<AnimatedMover>();
    creature->SetActive(false);
    encounter->creature = &creature->transform();
    for (Ref<Collider>* collider :
         {&encounter->colliderA, &encounter->colliderB, &encounter->colliderC, &encounter->colliderD}) {
      *collider = GameObject::Create("Blocker")->AddComponent<BoxCollider>();
    }
  }
};

TEST_F(SideSceneZonesTest, TheMeetingZoneGreetsOnEveryEntryUntilTheMeetingIsDone) {
  struct Case {
    const char* name;
    bool isPlayer;
    bool done;
    int entries;
    int greetings;
  };
  const Case cases[] = {
      {.name = "the player", .isPlayer = true, .done = false, .entries = 1, .greetings = 1},
      {.name = "the player again before the end",
       .isPlayer = true,
       .done = false,
       .entries = 2,
       .greetings = 2},
      {.name = "the player after the meeting", .isPlayer = true, .done = true, .entries = 1, .greetings = 0},
      {.name = "something else", .isPlayer = false, .done = false, .entries = 1, .greetings = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadZones();
    SaveManager::current.cutsceneFlag2 = c.done;
    const RoutineCapture started;
    const RunTraceRecorder trace;
    for (int i = 0; i < c.entries; ++i) {
      Enter(CutsceneE::kMeetingZone, Other(c.isPlayer));
      Frame(kFrame);
    }
    const std::vector<std::string> expected(static_cast<std::size_t>(c.greetings), CutsceneH::kPlayEvent);
    EXPECT_EQ(started.NamesOn(*meeting.meeting), expected);
    for (const StartedRoutine& routine : started.started()) EXPECT_EQ(routine.argument, Value(0));
    EXPECT_EQ(trace.NotesOf("meeting"),
              std::vector<std::string>(static_cast<std::size_t>(c.greetings), "meeting: the guide greets"));
    EXPECT_EQ(level.camera->enabled(), c.greetings == 0);
  }
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

TEST_F(SideSceneZonesTest, TheEncounterViewHoldsTheCameraAndPlacesAnActiveCharacter) {
  struct Case {
    const char* name;
    bool isPlayer;
    bool npcActive;
  };
  const Case cases[] = {
      {.name = "the player at an active character", .isPlayer = true, .npcActive = true},
      {.name = "the player, the character gone", .isPlayer = true, .npcActive = false},
      {.name = "something else", .isPlayer = false, .npcActive = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadZones();
    encounter->npc->SetActive(c.npcActive);
    const Vector3 cameraBefore = MainCamera().position();
    Enter(CutsceneE::kEncounterViewZone, Other(c.isPlayer));
    EXPECT_EQ(level.camera->enabled(), !c.isPlayer);
    EXPECT_EQ(MainCamera().position(), c.isPlayer ? CutsceneE::kEncounterCamera : cameraBefore);
    const bool placed = c.isPlayer && c.npcActive;
    const Transform& npc = encounter->npc->transform();
    EXPECT_EQ(npc.position(), placed ? CutsceneE::kEncounterNpc : kNpcStart);
    ExpectNear(npc.eulerAngles(), placed ? Vector3(0.0f, 180.0f, 0.0f) : Vector3::zero(), 1e-3f);
    // The first conversation found among the character's active objects.
    EXPECT_EQ(talk->key, placed ? std::string(CutsceneE::kWarningTalkKey) : "");
    EXPECT_EQ(hiddenTalk->key, "");
  }
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

TEST_F(SideSceneZonesTest, LeavingTheEncounterViewPutsTheCameraBehindThePlayerAgain) {
  struct Case {
    const char* name;
    std::string_view zone;
    bool isPlayer;
    bool follows;
  };
  const Case cases[] = {
      {.name = "the player", .zone = CutsceneE::kEncounterViewZone, .isPlayer = true, .follows = true},
      {.name = "something else", .zone = CutsceneE::kEncounterViewZone, .isPlayer = false, .follows = false},
      {.name = "another zone", .zone = CutsceneE::kCreatureZone, .isPlayer = true, .follows = false},
      {.name = "the meeting's zone", .zone = CutsceneE::kMeetingZone, .isPlayer = true, .follows = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadZones();
    Enter(CutsceneE::kEncounterViewZone, *player);
    // Moved by something else while the player was inside.
    MainCamera().SetPositionAndRotation(Vector3(1.0f, 2.0f, 3.0f), Quaternion::Euler(10.0f, 20.0f, 0.0f));
    level.player->SetPosition(Vector3(470.0f, 74.0f, 0.0f));
    Leave(c.zone, Other(c.isPlayer));
    EXPECT_EQ(level.camera->enabled(), c.follows);
    EXPECT_EQ(MainCamera().position(), c.follows ? Vector3(470.0f, 76.0f, -7.0f) : Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(MainCamera().rotation(), Quaternion::Euler(10.0f, 20.0f, 0.0f));
  }
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

TEST_F(SideSceneZonesTest, TheCreatureZoneSendsTheCreatureOncePerWindow) {
  struct Case {
    const char* name;
    bool isPlayer;
    bool ready;
    bool counting;
    bool sends;
  };
  const Case cases[] = {
      {.name = "the player, the window ready",
       .isPlayer = true,
       .ready = true,
       .counting = false,
       .sends = true},
      {.name = "a second entry while counting",
       .isPlayer = true,
       .ready = true,
       .counting = true,
       .sends = false},
      {.name = "before the interlude", .isPlayer = true, .ready = false, .counting = false, .sends = false},
      {.name = "something else", .isPlayer = false, .ready = true, .counting = false, .sends = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadZones();
    CutsceneD& d = *encounter;
    d.readyForCreature = c.ready;
    d.countdownRunning = c.counting;
    d.countdown = 3.5f;  // from an earlier window
    Enter(CutsceneE::kCreatureZone, Other(c.isPlayer));
    const Transform& creature = *d.creature;
    EXPECT_EQ(creature.gameObject().activeSelf(), c.sends);
    EXPECT_EQ(creature.position(), c.sends ? CutsceneE::kCreatureStart : Vector3::zero());
    EXPECT_EQ(creature.eulerAngles(), c.sends ? Vector3(0.0f, 270.0f, 0.0f) : Vector3::zero());
    EXPECT_EQ(creatureMover->direction, c.sends ? CutsceneE::kCreatureDirection : Vector3::zero());
    EXPECT_EQ(creatureMover->speed, c.sends ? CutsceneE::kCreatureSpeed : 1.0f);
    EXPECT_EQ(d.approaching, c.sends);
    EXPECT_EQ(d.countdownRunning, c.sends || c.counting);
    EXPECT_EQ(d.readyForCreature, c.ready && !c.sends);
    // The window's count goes on from where it was: nothing here resets it.
    EXPECT_EQ(d.countdown, 3.5f);
  }
}

}  // namespace
}  // namespace vg::test
