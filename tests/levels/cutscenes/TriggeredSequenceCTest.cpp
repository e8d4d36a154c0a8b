#include "levels/cutscenes/TriggeredSequenceC.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/LeverSwing.h"
#include "levels/hub/LevelRoom.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"
#include "support/services/ClipsPlayed.h"
#include "world/RisingProp.h"

namespace vg::test {
namespace {

const Quaternion kHandleDown = Quaternion::Euler(LeverSwing::kDownX, LeverSwing::kDownY, LeverSwing::kDownZ);

// Two rooms, room 0 current, with a prop in each and one under no room; the three levers with their
// handles, and a crate that is no lever.
class TriggeredSequenceCTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Enter({}, [&](PlayerRig&) {
      for (const char* name : {"Room0", "Room1"}) flow->rooms.push_back(Spawn<LevelRoom>(name));
      sequence = Spawn<TriggeredSequenceC>("Levers");
      sequence->props = {Spawn<RisingProp>("LiftRoom0", &flow->rooms[0]->transform()),
                         Spawn<RisingProp>("LiftRoom1", &flow->rooms[1]->transform()),
                         Spawn<RisingProp>("LiftNoRoom")};
      for (std::string_view name :
           {TriggeredSequenceC::kLeverA, TriggeredSequenceC::kLeverB, TriggeredSequenceC::kLeverC})
        levers.push_back(WithHandle(std::string(name)));
      crate = WithHandle("Crate");
    });
  }
  Ref<GameObject> WithHandle(const std::string& name) {
    const Ref<GameObject> object = GameObject::Create(name);
    GameObject::Create(name + "Handle")->transform().SetParent(&object->transform(), false);
    return object;
  }
  // Armed and triggered, per prop: room 0, room 1, no room.
  std::vector<bool> Rising() const {
    std::vector<bool> rising;
    for (const Ref<RisingProp>& prop : sequence->props) rising.push_back(prop->armed && prop->triggered);
    return rising;
  }
  std::vector<bool> Used() const { return {sequence->leverAUsed, sequence->leverBUsed, sequence->leverCUsed}; }
  // The swing takes a second.
  void SwingEnds() { Seconds(1.05f); }

  Ref<TriggeredSequenceC> sequence;
  std::vector<Ref<GameObject>> levers;  // A, B, C
  Ref<GameObject> crate;
};

TEST_F(TriggeredSequenceCTest, EachLeverSwingsOnceAndArmsOnlyTheCurrentRoomsPropsUntilTheReArm) {
  for (int lever = 0; lever < 3; ++lever) {
    SCOPED_TRACE(levers[lever]->name());
    ClipsPlayed played;
    sequence->OnProjectileHit(*levers[lever]);
    std::vector<bool> used = {false, false, false};
    used[lever] = true;
    EXPECT_EQ(Used(), used);
    Seconds(0.5f);
    sequence->OnProjectileHit(*levers[lever]);  // used: ignored
    EXPECT_EQ(Rising(), (std::vector<bool>{false, false, false})) << "not before the swing ends";
    Seconds(0.55f);
    EXPECT_EQ(levers[lever]->transform().GetChild(0)->localRotation(), kHandleDown);
    EXPECT_EQ(Rising(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(played.Names(), (std::vector<std::string>{"impactClips 2", "objectClip 0"})) << "the pull, then the lift";
    Seconds(4.9f);
    EXPECT_EQ(Used(), used) << "five seconds after the swing";
    Seconds(0.2f);
    EXPECT_EQ(Used(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Rising(), (std::vector<bool>{false, false, false}));
  }
  EXPECT_EQ(Errors(), "");
}

TEST_F(TriggeredSequenceCTest, AnythingButAnUnusedLeverChangesNothing) {
  sequence->OnProjectileHit(*crate);
  SwingEnds();
  EXPECT_EQ(crate->transform().GetChild(0)->localRotation(), Quaternion::identity());
  EXPECT_EQ(Used(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Rising(), (std::vector<bool>{false, false, false}));
}

// Lever B two seconds after lever A: A's delay re-arms B three seconds before B's own ends; B's delay
// then finds nothing left to do but disarm again.
TEST_F(TriggeredSequenceCTest, TheFirstDelayToEndReArmsEveryLever) {
  sequence->OnProjectileHit(*levers[0]);
  Seconds(2.0f);
  sequence->OnProjectileHit(*levers[1]);
  EXPECT_EQ(Used(), (std::vector<bool>{true, true, false}));
  Seconds(4.1f);  // 6.1 s: A's delay has ended
  EXPECT_EQ(Used(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Rising(), (std::vector<bool>{false, false, false}));
  sequence->OnProjectileHit(*levers[0]);  // armed again
  SwingEnds();
  EXPECT_EQ(Rising(), (std::vector<bool>{true, false, false}));
  Seconds(1.0f);  // 8.1 s: B's delay ends and disarms A's new swing early
  EXPECT_EQ(Rising(), (std::vector<bool>{false, false, false}));
}

// Outside every room (current room -1) the lever arms no prop, the roomless one included, and the
// re-arm leaves a roomless prop as it is.
TEST_F(TriggeredSequenceCTest, ARoomlessPropIsNeverArmedNorDisarmed) {
  flow->currentRoom = -1;
  sequence->OnProjectileHit(*levers[0]);
  SwingEnds();
  EXPECT_EQ(Rising(), (std::vector<bool>{false, false, false}));
  sequence->props[2]->armed = true;
  sequence->props[2]->triggered = true;
  Seconds(5.0f);
  EXPECT_EQ(Used(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Rising(), (std::vector<bool>{false, false, true}));
}

// A room change during the five seconds: the new room's props are disarmed, the old room's stay armed.
TEST_F(TriggeredSequenceCTest, TheReArmDisarmsTheRoomThatIsCurrentThen) {
  sequence->props[1]->armed = true;
  sequence->props[1]->triggered = true;
  sequence->OnProjectileHit(*levers[2]);
  SwingEnds();
  flow->currentRoom = 1;
  Seconds(5.0f);
  EXPECT_EQ(Rising(), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace vg::test
