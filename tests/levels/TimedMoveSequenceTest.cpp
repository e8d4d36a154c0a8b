#include "levels/TimedMoveSequence.h"

#include <gtest/gtest.h>

#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

class TimedMoveSequenceTest : public PlayerTest {};

// The raise swaps the pair and moves the mover from the world's origin to 7 up, wherever it stood.
TEST_F(TimedMoveSequenceTest, TheRaiseRunsFromTheOriginWhereverTheMoverStood) {
  struct Case {
    const char* name;
    Vector3 moverAt;
  };
  const Case cases[] = {
      {.name = "at the origin", .moverAt = {0.0f, 0.0f, 0.0f}},
      {.name = "elsewhere", .moverAt = {5.0f, -3.0f, 2.0f}},
      {.name = "already raised", .moverAt = {0.0f, 7.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<TimedMoveSequence> raise;
    const PlayerRig rig = Enter({}, [&](PlayerRig&) {
      raise = Spawn<TimedMoveSequence>("Raise");
      raise->mover = &GameObject::Create("Lift")->transform();
      raise->mover->SetPosition(c.moverAt);
      raise->swapObjects = {GameObject::Create("Before"), GameObject::Create("After")};
      raise->swapObjects[1]->SetActive(false);
    });
    ClipsPlayed played;
    TimedMoveSequence::instance->StartCoroutine(TimedMoveSequence::kRaiseRoutine);
    EXPECT_FALSE(raise->swapObjects[0]->activeSelf());
    EXPECT_TRUE(raise->swapObjects[1]->activeSelf());
    EXPECT_EQ(raise->mover->position(), Vector3::zero());
    Frames(32, kStep);
    EXPECT_EQ(raise->mover->position(), Vector3(0.0f, 3.5f, 0.0f));
    EXPECT_TRUE(played.Names().empty());
    Frames(32, kStep);
    EXPECT_EQ(raise->mover->position(), Vector3(0.0f, 7.0f, 0.0f));
    EXPECT_EQ(played.Names(), (std::vector<std::string>{FirstClip(rig.sounds->rewardClip)->name()}));
  }
}

}  // namespace
}  // namespace vg::test
