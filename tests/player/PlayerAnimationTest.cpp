#include <gtest/gtest.h>

#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

class PlayerAnimationTest : public PlayerTest {};

// The state goes straight to the model's animator and stays until the next one.
TEST_F(PlayerAnimationTest, SetStateWritesTheAnimatorsStateInteger) {
  const PlayerRig rig = Enter();
  for (const int state : {43, 0, 51}) {
    rig.animation->SetState(state);
    EXPECT_EQ(rig.State(), state);
    Frame(kStep);
    EXPECT_EQ(rig.State(), state);
  }
}

}  // namespace
}  // namespace vg::test
