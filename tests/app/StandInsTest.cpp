#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/ActivateOnSubtitle.h"
#include "app/AllowEnergyDrawAfter.h"
#include "app/ChangeHealthAfter.h"
#include "app/EndWalkInAfter.h"
#include "app/HandOverItemAfter.h"
#include "app/RegisterAppComponents.h"
#include "app/ShowHudTextAfter.h"
#include "app/StartRoutineAfter.h"
#include "app/StrikeLeverAfter.h"
#include "app/FireShotAfter.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Registry.h"
#include "platform/core/RoutineCapture.h"
#include "levels/FogRiseZone.h"
#include "player/PlayerEquipment.h"
#include "services/AchievementTracker.h"
#include "services/HudMenuManager.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "support/RunTraceRecorder.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

// A receiver for the routine stand-in: a routine taking a number and messages taking a text, a float, a
// flag, an object and a transform, each heard as a text.
class Receiver : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<Receiver>& c) {
    c.Coroutine("CountRoutine", &Receiver::CountRoutine);
    c.Method("Hear", &Receiver::Hear);
    c.Method("HearFloat", &Receiver::HearFloat);
    c.Method("HearBool", &Receiver::HearBool);
    c.Method("HearObject", &Receiver::HearObject);
    c.Method("HearTransform", &Receiver::HearTransform);
  }
  Coroutine CountRoutine(int count) {
    counted = count;
    co_return;
  }
  void Hear(std::string text) { heard = std::move(text); }
  void HearFloat(float value) { heard = fmt::format("{:g}", value); }
  void HearBool(bool value) { heard = value ? "true" : "false"; }
  void HearObject(Ref<GameObject> object) { heard = object ? object->name() : "none"; }
  void HearTransform(Ref<Transform> transform) { heard = "transform of " + transform->name(); }
  int counted = 0;
  std::string heard;
};

class StandInsTest : public PlayerTest {
 protected:
  void RegisterClasses() override {
    PlayerTest::RegisterClasses();
    app::RegisterAppComponents(Registry::Instance());
    Registry::Instance().Register<Receiver>("StandInReceiver");
  }
};

// The killing stand-in kills with its cause (a fall: the HUD's restart begins), but not in a stage entered
// at its checkpoint, so that the restart plays on.
TEST_F(StandInsTest, TheKillingStandInSparesAStageEnteredAtItsCheckpoint) {
  for (const bool atCheckpoint : {false, true}) {
    SCOPED_TRACE(atCheckpoint ? "entered at the checkpoint" : "entered at the beginning");
    SaveManager::current = SaveData{};
    SaveManager::current.checkpointScene = 3;
    PlayerRig rig = Enter({}, [&](PlayerRig&) {
      if (!PersistentSession::instance) GameObject::Create("Session")->AddComponent<PersistentSession>();
      const Ref<app::ChangeHealthAfter> kill = Spawn<app::ChangeHealthAfter>("Kill");
      kill->seconds = 0.5f;
      kill->kind = "kill";
    });
    PersistentSession::instance->entryType = atCheckpoint ? PersistentSession::kEntryAtCheckpoint : 0;
    RunTraceRecorder trace;
    Frames(40, kStep);
    EXPECT_EQ(rig.animation->isDead, !atCheckpoint) << Errors();
    const std::vector<std::string>& notes = trace.notes();
    EXPECT_EQ(std::find(notes.begin(), notes.end(), "restart: from the last checkpoint") != notes.end(),
              !atCheckpoint);
  }
}

// The stand-ins that hurt, hit, heal, hand over and end the walk-in act on a living player only: a dead
// one keeps its health of 0, is knocked nowhere, handed nothing and keeps its walk-in, and one who dies
// between the hand-over's steps is handed no more.
TEST_F(StandInsTest, TheStandInsLeaveADeadPlayerAlone) {
  enum class StandIn { Hurt, Hit, Heal, HandOver, WalkIn };
  struct Case {
    std::string_view name;
    StandIn standIn;
    float deathAt;  // seconds after the stand-in starts; below 0: never
    float health;
    bool handedOver;
  };
  const Case cases[] = {
      {.name = "hurt", .standIn = StandIn::Hurt, .deathAt = -1.0f, .health = 1.0f, .handedOver = false},
      {.name = "hurt, dead", .standIn = StandIn::Hurt, .deathAt = 0.0f, .health = 0.0f, .handedOver = false},
      {.name = "hit", .standIn = StandIn::Hit, .deathAt = -1.0f, .health = 1.0f, .handedOver = false},
      {.name = "hit, dead", .standIn = StandIn::Hit, .deathAt = 0.0f, .health = 0.0f, .handedOver = false},
      {.name = "heal", .standIn = StandIn::Heal, .deathAt = -1.0f, .health = 3.0f, .handedOver = false},
      {.name = "heal, dead", .standIn = StandIn::Heal, .deathAt = 0.0f, .health = 0.0f, .handedOver = false},
      {.name = "walk-in", .standIn = StandIn::WalkIn, .deathAt = -1.0f, .health = 2.0f, .handedOver = false},
      {.name = "walk-in, dead",
       .standIn = StandIn::WalkIn,
       .deathAt = 0.0f,
       .health = 0.0f,
       .handedOver = false},
      {.name = "hand-over",
       .standIn = StandIn::HandOver,
       .deathAt = -1.0f,
       .health = 2.0f,
       .handedOver = true},
      {.name = "hand-over, dead",
       .standIn = StandIn::HandOver,
       .deathAt = 0.0f,
       .health = 0.0f,
       .handedOver = false},
      // Reached for at 0.5 s, held up at 1 s, put away at 1.5 s.
      {.name = "hand-over, dies while reaching",
       .standIn = StandIn::HandOver,
       .deathAt = 0.75f,
       .health = 0.0f,
       .handedOver = false},
      {.name = "hand-over, dies while holding it up",
       .standIn = StandIn::HandOver,
       .deathAt = 1.25f,
       .health = 0.0f,
       .handedOver = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = SaveData{};
    PlayerPrefs::DeleteAll();
    PlayerRig rig =
        Enter({}, [](PlayerRig&) { GameObject::Create("Achievements")->AddComponent<AchievementTracker>(); });
    rig.status->health = 2.0f;
    if (c.deathAt == 0.0f) rig.status->Die(0, 0);
    RunTraceRecorder trace;
    switch (c.standIn) {
      case StandIn::Hurt:
      case StandIn::Hit:
      case StandIn::Heal: {
        const Ref<app::ChangeHealthAfter> change = Spawn<app::ChangeHealthAfter>("Change");
        change->seconds = 0.5f;
        change->kind = c.standIn == StandIn::Hurt ? "hurt" : c.standIn == StandIn::Hit ? "hit" : "heal";
        break;
      }
      case StandIn::WalkIn:
        rig.actions->walkIn = true;
        rig.actions->actionsEnabled = false;
        Spawn<app::EndWalkInAfter>("WalkIn")->seconds = 0.5f;
        break;
      case StandIn::HandOver: {
        const Ref<app::HandOverItemAfter> handOver = Spawn<app::HandOverItemAfter>("HandOver");
        handOver->seconds = 0.5f;
        handOver->item = 1;
        handOver->key = "Subtitle.ItemShield";
        handOver->achievement = "ACH_05";
        break;
      }
    }
    if (c.deathAt > 0.0f) {
      Seconds(c.deathAt);
      rig.status->Die(0, 0);
    }
    Seconds(2.0f);

    EXPECT_EQ(rig.status->health, c.health);
    EXPECT_EQ(SaveManager::current.ownsEquipment1, c.handedOver);
    EXPECT_EQ(rig.equipment->currentItemType == 1, c.handedOver);
    EXPECT_EQ(SaveManager::HasPref("ACH_05"), c.handedOver);
    if (c.standIn == StandIn::WalkIn) {
      EXPECT_EQ(rig.actions->walkIn, c.deathAt >= 0.0f);
      EXPECT_EQ(rig.actions->actionsEnabled, c.deathAt < 0.0f);
    }
    if (c.deathAt >= 0.0f) {
      // The death put every held object away; no later step brings the handed item out again.
      EXPECT_FALSE(rig.equipment->objects.at(PlayerEquipment::kReceivedItem)->gameObject().activeSelf());
      for (const std::string& note : trace.notes()) {
        EXPECT_NE(note.rfind("item:", 0), 0u) << note;
        EXPECT_EQ(note.find("knocked back"), std::string::npos) << note;
        if (note.rfind("health:", 0) == 0) {
          EXPECT_NE(note.find("died"), std::string::npos) << note;
        }
      }
    }
    EXPECT_EQ(Errors(), "");
  }
}

// The walk-in ends on time and gives the player its actions; the hit then strikes as an enemy does: the
// hurt state, the damage and the knock-back away from the facing.
TEST_F(StandInsTest, TheWalkInEndsAndTheHitKnocksThePlayerBack) {
  const PlayerRig rig = Enter();
  rig.actions->walkIn = true;
  rig.actions->actionsEnabled = false;
  Spawn<app::EndWalkInAfter>("WalkIn")->seconds = 0.5f;
  const Ref<app::ChangeHealthAfter> hit = Spawn<app::ChangeHealthAfter>("Hit");
  hit->seconds = 1.0f;
  hit->kind = "hit";
  hit->reactionState = 18;
  Seconds(0.25f);
  EXPECT_TRUE(rig.actions->walkIn) << "not yet";
  EXPECT_FALSE(rig.actions->actionsEnabled);
  Seconds(0.5f);
  EXPECT_FALSE(rig.actions->walkIn);
  EXPECT_TRUE(rig.actions->actionsEnabled);
  RunTraceRecorder trace;  // from here, past the rig's landing
  Seconds(0.5f);
  EXPECT_EQ(rig.status->health, 2.0f);
  EXPECT_TRUE(rig.controller->isHurt);
  EXPECT_EQ(trace.NotesOf("player"),
            (std::vector<std::string>{"player: hurt (state 90)", "player: knocked back to the left"}));
  EXPECT_EQ(Errors(), "");
}

// The subtitle stand-in switches its target on when the HUD shows its line, so that the target's timed
// stand-ins count from that line; another line, or a stand-in without a line, switches nothing on.
TEST_F(StandInsTest, TheSubtitleStandInStartsItsTargetFromItsLine) {
  struct Case {
    std::string_view name;
    std::string key;
    std::string shown;
    bool heard;
  };
  const Case cases[] = {
      {.name = "its line", .key = "Line.Greeting", .shown = "Line.Greeting", .heard = true},
      {.name = "another line", .key = "Line.Greeting", .shown = "Line.Other", .heard = false},
      {.name = "no line set, none shown", .key = "", .shown = "", .heard = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Enter();
    const Ref<Receiver> receiver = Spawn<Receiver>("Receiver");
    const Ref<app::StartRoutineAfter> cue = Spawn<app::StartRoutineAfter>("Cues");
    cue->seconds = 0.5f;
    cue->target = "Receiver";
    cue->message = "Hear";
    cue->argumentType = "string";
    cue->argument = "cue";
    cue->gameObject().SetActive(false);
    const Ref<app::ActivateOnSubtitle> standIn = Spawn<app::ActivateOnSubtitle>("Listener");
    standIn->key = c.key;
    standIn->target = Ref<GameObject>(&cue->gameObject());
    Seconds(1.0f);
    EXPECT_FALSE(cue->gameObject().activeSelf()) << "nothing shown yet";
    HudMenuManager::instance->currentSubtitleKey = c.shown;
    Seconds(0.25f);
    EXPECT_EQ(receiver->heard, "") << "the cue counts from the line";
    Seconds(0.5f);
    EXPECT_EQ(cue->gameObject().activeSelf(), c.heard);
    EXPECT_EQ(receiver->heard, c.heard ? "cue" : "");
    EXPECT_EQ(Errors(), "");
  }
}

// The energy lesson's stand-in lets the player draw from its time on and keeps the lesson in the record.
TEST_F(StandInsTest, TheEnergyLessonAllowsDrawingOnTime) {
  const PlayerRig rig = Enter();
  Spawn<app::AllowEnergyDrawAfter>("Lesson")->seconds = 0.5f;
  Seconds(0.25f);
  EXPECT_FALSE(rig.actions->canDrawEnergy) << "not yet";
  EXPECT_FALSE(SaveManager::current.dialogueFlag1);
  Seconds(0.5f);
  EXPECT_TRUE(rig.actions->canDrawEnergy);
  EXPECT_TRUE(SaveManager::current.dialogueFlag1);
  EXPECT_EQ(Errors(), "");
}

// The projectile's stand-in reports its lever struck on time, and a dead player's stage strikes nothing.
TEST_F(StandInsTest, TheLeverStandInStrikesTheLeverOnTime) {
  for (const bool dead : {false, true}) {
    SCOPED_TRACE(dead ? "dead" : "alive");
    Ref<FogRiseZone> zone;
    Ref<app::StrikeLeverAfter> strike;
    const PlayerRig rig = Enter({}, [&](PlayerRig&) {
      zone = Spawn<FogRiseZone>("FogRise");
      zone->plane = &GameObject::Create("FogPlane")->transform();
      const Ref<GameObject> lever = GameObject::Create(std::string(FogRiseZone::kLeverC));
      GameObject::Create("Handle")->transform().SetParent(&lever->transform(), false);
      strike = Spawn<app::StrikeLeverAfter>("Projectile");
      strike->seconds = 0.5f;
      strike->lever = lever;
    });
    rig.animation->isDead = dead;
    Seconds(0.25f);
    EXPECT_FALSE(zone->hitC) << "not yet";
    Seconds(0.5f);
    EXPECT_EQ(zone->hitC, !dead);
    EXPECT_EQ(Errors(), "");
  }
}

// The shooter's stand-in switches its waiting shot on at its time, not for a dead player.
TEST_F(StandInsTest, TheShooterStandInFiresOnTime) {
  for (const bool dead : {false, true}) {
    SCOPED_TRACE(dead ? "dead" : "alive");
    Ref<GameObject> shot;
    const PlayerRig rig = Enter({}, [&](PlayerRig&) {
      const Ref<app::FireShotAfter> shooter = Spawn<app::FireShotAfter>("Shooter");
      shot = GameObject::Create("Shot");
      shot->transform().SetParent(&shooter->transform(), false);
      shot->SetActive(false);
      shooter->seconds = 0.5f;
      shooter->shot = shot;
    });
    rig.animation->isDead = dead;
    Seconds(0.25f);
    EXPECT_FALSE(shot->activeSelf()) << "not yet";
    Seconds(0.5f);
    EXPECT_EQ(shot->activeSelf(), !dead);
    EXPECT_EQ(Errors(), "");
  }
}

// A kind the stand-in does not know is refused with an error that shows the scene file's text escaped,
// so that it cannot break the log line or fake another.
TEST_F(StandInsTest, AnUnknownKindIsRefusedAndShownEscaped) {
  const std::string kind = "hurt\nwarning fake";
  struct Case {
    std::string_view name;
    std::function<void()> spawn;
    std::string_view error;
  };
  const Case cases[] = {
      {.name = "health",
       .spawn = [&] { Spawn<app::ChangeHealthAfter>("Change")->kind = kind; },
       .error = "ChangeHealthAfter: unknown kind \"hurt\\nwarning fake\" (hurt, hit, heal or kill)"},
      {.name = "HUD text",
       .spawn = [&] { Spawn<app::ShowHudTextAfter>("Text")->kind = kind; },
       .error = "ShowHudTextAfter: unknown kind \"hurt\\nwarning fake\" (subtitle, hint or message)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRig rig = Enter();
    log().Clear();
    c.spawn();
    Seconds(2.0f);
    EXPECT_EQ(log().Count(LogLevel::Error, c.error), 1) << Errors();
    EXPECT_EQ(rig.status->health, 3.0f);
  }
}

// The routine stand-in starts its routine or sends its message on time, with the argument read from its
// text; a bad argument, a missing object, component or routine, or neither a routine nor a message is an
// error and calls nothing.
TEST_F(StandInsTest, TheRoutineStandInCallsOnTimeWithItsArgument) {
  struct Case {
    std::string_view name;
    std::string routine = {}, message = {}, component = {}, argumentType = {}, argument = {}, target = {};
    int counted = 0;
    std::string_view heard = {};
    std::string_view error = {};
  };
  const Case cases[] = {
      {.name = "routine",
       .routine = "CountRoutine",
       .component = "StandInReceiver",
       .argumentType = "int",
       .argument = "7",
       .target = "Receiver",
       .counted = 7},
      {.name = "message",
       .message = "Hear",
       .argumentType = "string",
       .argument = "hello",
       .target = "Receiver",
       .heard = "hello"},
      {.name = "float",
       .message = "HearFloat",
       .argumentType = "float",
       .argument = "1.5",
       .target = "Receiver",
       .heard = "1.5"},
      {.name = "bool",
       .message = "HearBool",
       .argumentType = "bool",
       .argument = "true",
       .target = "Receiver",
       .heard = "true"},
      {.name = "object",
       .message = "HearObject",
       .argumentType = "object",
       .argument = "StandIn",
       .target = "Receiver",
       .heard = "StandIn"},
      {.name = "transform",
       .message = "HearTransform",
       .argumentType = "transform",
       .argument = "StandIn",
       .target = "Receiver",
       .heard = "transform of StandIn"},
      {.name = "not a finite float",
       .message = "HearFloat",
       .argumentType = "float",
       .argument = "nan",
       .target = "Receiver",
       .error = "StartRoutineAfter: \"nan\" does not read as float"},
      {.name = "an infinite float",
       .message = "HearFloat",
       .argumentType = "float",
       .argument = "inf",
       .target = "Receiver",
       .error = "StartRoutineAfter: \"inf\" does not read as float"},
      {.name = "no such routine",
       .routine = "NoSuchRoutine",
       .component = "StandInReceiver",
       .argumentType = "int",
       .argument = "1",
       .target = "Receiver",
       .error = "StartRoutineAfter: \"StandInReceiver\" has no routine \"NoSuchRoutine\""},
      {.name = "not a number",
       .routine = "CountRoutine",
       .component = "StandInReceiver",
       .argumentType = "int",
       .argument = "7x",
       .target = "Receiver",
       .error = "StartRoutineAfter: \"7x\" does not read as int"},
      {.name = "unknown type",
       .message = "Hear",
       .argumentType = "colour",
       .target = "Receiver",
       .error = "StartRoutineAfter: unknown argument type \"colour\""},
      {.name = "no object",
       .message = "Hear",
       .target = "Nobody",
       .error = "StartRoutineAfter: no active object named \"Nobody\""},
      {.name = "no component",
       .routine = "CountRoutine",
       .component = "Missing",
       .argumentType = "int",
       .argument = "1",
       .target = "Receiver",
       .error = "StartRoutineAfter: \"Receiver\" has no component"},
      {.name = "neither",
       .target = "Receiver",
       .error = "StartRoutineAfter: set either a routine or a message"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<Receiver> receiver = Spawn<Receiver>("Receiver");
    const Ref<app::StartRoutineAfter> standIn = Spawn<app::StartRoutineAfter>("StandIn");
    standIn->seconds = 1.0f;
    standIn->target = c.target;
    standIn->component = c.component;
    standIn->routine = c.routine;
    standIn->message = c.message;
    standIn->argumentType = c.argumentType;
    standIn->argument = c.argument;
    log().Clear();
    Seconds(0.5f);
    EXPECT_EQ(receiver->counted, 0) << "not yet";
    EXPECT_EQ(receiver->heard, "") << "not yet";
    Seconds(1.0f);
    EXPECT_EQ(receiver->counted, c.counted);
    EXPECT_EQ(receiver->heard, c.heard);
    if (c.error.empty()) {
      EXPECT_EQ(Errors(), "");
    } else {
      EXPECT_EQ(log().Count(LogLevel::Error, c.error), 1) << Errors();
    }
    Object::Destroy(receiver->gameObject());
    Object::Destroy(standIn->gameObject());
    Seconds(0.1f);
  }
}

}  // namespace
}  // namespace vg::test
