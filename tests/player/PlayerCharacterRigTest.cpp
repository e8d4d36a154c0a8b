#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "player/PlayerCharacterRig.h"
#include "services/AudioManager.h"
#include "services/GameTags.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/player/HubFixture.h"

namespace vg::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr float kStartYaw = 45.0f;
const Vector3 kStart{10.5f, 0.0f, 10.5f};

class PlayerCharacterRigTest : public HubTest {
 protected:
  HubRig EnterTurned(HubOptions options) {
    options.position = kStart;
    return Enter(options, [](HubRig& hub) {
      hub.character->transform().SetRotation(Quaternion::Euler(0.0f, kStartYaw, 0.0f));
    });
  }
  static float Yaw(const HubRig& hub) { return hub.character->transform().eulerAngles().y; }
  static void ExpectAt(const HubRig& hub, const Vector3& position, float yaw) {
    EXPECT_LT(Vector3::Distance(hub.character->transform().position(), position), 0.05f)
        << testing::PrintToString(hub.character->transform().position());
    EXPECT_NEAR(Mathf::DeltaAngle(Yaw(hub), yaw), 0.0f, 0.01f) << Yaw(hub);
  }
};

TEST_F(PlayerCharacterRigTest, TheDirectorPlacesTheCharacterByStageAndEntryType) {
  struct Case {
    const char* name;
    bool session = true;
    int stage = 0;
    int entryType = 0;
    std::optional<int> spawn = {};  // none: not moved
    std::optional<float> yaw = {};  // none: the rotation kept
    bool error = false;
    std::optional<int> placedStage = {};  // when the director shows another stage than asked
  };
  const Case cases[] = {
      {.name = "restart in stage 0", .entryType = 100, .spawn = 0, .yaw = 90.0f},
      {.name = "restart in stage 3", .stage = 3, .entryType = 100, .spawn = 0, .yaw = 0.0f},
      {.name = "stage 1, entry 6", .stage = 1, .entryType = 6, .spawn = 6, .yaw = 180.0f},
      {.name = "stage 2, entry 3", .stage = 2, .entryType = 3, .spawn = 3, .yaw = 90.0f},
      {.name = "stage 4, entry 1", .stage = 4, .entryType = 1, .spawn = 1, .yaw = -90.0f},
      {.name = "a missing cell keeps the rotation", .entryType = 5, .spawn = 5},
      {.name = "stage 7 is shown as stage 0",
       .stage = 7,
       .entryType = 1,
       .spawn = 1,
       .yaw = 90.0f,
       .placedStage = 0},
      {.name = "an entry beyond the list", .entryType = 7, .error = true},
      {.name = "a negative entry", .stage = 2, .entryType = -1, .error = true},
      {.name = "no session", .session = false, .entryType = 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t seen = Errors().size();
    const HubRig hub = EnterTurned({.session = c.session, .stage = c.stage, .entryType = c.entryType});
    ExpectAt(hub, c.spawn ? Spawn(c.placedStage.value_or(c.stage), *c.spawn) : kStart,
             c.yaw.value_or(kStartYaw));
    const std::string errors = Errors().substr(seen);
    if (c.error) {
      EXPECT_THAT(errors, HasSubstr("no spawn point for entry type"));
    } else {
      EXPECT_EQ(errors, "");
    }
  }
}

TEST_F(PlayerCharacterRigTest, ADeathZonePutsTheCharacterBackAtTheStagesFirstPoint) {
  struct Case {
    const char* name;
    int stage = 0;
    std::string tag = std::string(kDeathZoneTag);
    std::optional<float> yaw = {};  // none: the rotation kept
    bool moved = true;
    int placedStage = stage;  // the stage the director shows
  };
  const Case cases[] = {
      {.name = "stage 1 keeps the rotation", .stage = 1},
      {.name = "stage 2 faces yaw 0", .stage = 2, .yaw = 0.0f},
      {.name = "stage 3 faces yaw 0", .stage = 3, .yaw = 0.0f},
      {.name = "stage 7 is shown as stage 0", .stage = 7, .placedStage = 0},
      {.name = "another tag", .stage = 1, .tag = "Untagged", .moved = false},
  };
  const Vector3 zone(15.0f, 0.0f, 15.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HubRig hub = Enter({.stage = c.stage, .entryType = 5, .position = kStart});
    Ref<BoxCollider> trigger = HubRig::Ground("Zone", zone, 2.0f, Vector3(2.0f, 2.0f, 2.0f));
    trigger->SetIsTrigger(true);
    trigger->gameObject().SetTag(c.tag);
    hub.motor->SetRotation(Quaternion::Euler(0.0f, kStartYaw, 0.0f));
    hub.motor->SetPosition(zone);
    RunTraceRecorder trace;
    Frame();
    ExpectAt(hub, c.moved ? Spawn(c.placedStage, 0) : zone, c.yaw.value_or(kStartYaw));
    const std::string setUp = "hub: stage " + std::to_string(c.placedStage) + " set up";
    if (c.tag == kDeathZoneTag) {
      EXPECT_THAT(trace.notes(), Contains(setUp));
    } else {
      EXPECT_THAT(trace.notes(), Not(Contains(setUp)));
    }
  }
}

TEST_F(PlayerCharacterRigTest, WithdrawnControlHoldsTheCharacterIdleAndStillButKeepsStates4And5) {
  struct Case {
    bool rigControl;
    bool directorControl;
    int state;
    int held;
  };
  const Case cases[] = {
      {.rigControl = false, .directorControl = true, .state = 7, .held = 0},
      {.rigControl = true, .directorControl = false, .state = 6, .held = 0},
      {.rigControl = false, .directorControl = false, .state = 4, .held = 4},
      {.rigControl = false, .directorControl = true, .state = 5, .held = 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state);
    const HubRig hub = Enter({.groundGroup = 3});
    AudioManager::instance->currentGroup = 0;
    hub.rig->controlEnabled = c.rigControl;
    director->controlEnabled = c.directorControl;
    hub.SetState(c.state);
    hub.motor->BaseVelocity = Vector3(3.0f, 0.0f, 0.0f);
    Frame();
    EXPECT_EQ(hub.State(), c.held);
    EXPECT_EQ(hub.motor->BaseVelocity, Vector3::zero());
    EXPECT_EQ(AudioManager::instance->currentGroup, 3) << "the ground group is still read";
  }
}

TEST_F(PlayerCharacterRigTest, GroundWithoutASurfaceLeavesTheFootstepGroup) {
  Enter({.groundGroup = 4}, [](HubRig&) { HubRig::Ground("Bare", Vector3(0.0f, 0.0f, 30.0f), 0.0f); });
  EXPECT_EQ(AudioManager::instance->currentGroup, 4);
  PlayerCharacterRig::instance->characterLogic->Motor->SetPosition(Vector3(0.0f, 0.0f, 30.0f));
  Frame();
  EXPECT_EQ(AudioManager::instance->currentGroup, 4);
}

}  // namespace
}  // namespace vg::test
