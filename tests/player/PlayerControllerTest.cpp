#include <gtest/gtest.h>

#include <vector>

#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

class PlayerControllerTest : public PlayerTest {};

// Shifts add up sideways and keep the height; exactly 0 puts the centre back in the middle, and the
// centre never leaves the player's plane.
TEST_F(PlayerControllerTest, ShiftCapsuleCenterXMovesTheCentreSidewaysAndZeroCentresIt) {
  struct Case {
    const char* name;
    Vector3 center;
    std::vector<float> shifts;
    Vector3 expected;
  };
  const Case cases[] = {
      {.name = "one shift", .center = {0.0f, 0.75f, 0.0f}, .shifts = {0.5f}, .expected = {0.5f, 0.75f, 0.0f}},
      {.name = "shifts add up", .center = {0.0f, 0.375f, 0.0f}, .shifts = {0.5f, -0.25f},
       .expected = {0.25f, 0.375f, 0.0f}},
      {.name = "zero centres", .center = {0.75f, 0.75f, 0.0f}, .shifts = {0.0f}, .expected = {0.0f, 0.75f, 0.0f}},
      {.name = "back to the plane", .center = {0.0f, 0.75f, 0.5f}, .shifts = {0.25f},
       .expected = {0.25f, 0.75f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Enter();
    rig.capsule->SetCenter(c.center);
    for (const float dx : c.shifts) rig.controller->ShiftCapsuleCenterX(dx);
    EXPECT_EQ(rig.capsule->center(), c.expected);
  }
}

}  // namespace
}  // namespace vg::test
