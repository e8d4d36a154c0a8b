#include <gtest/gtest.h>

#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

class PlayerActionLogicTest : public PlayerTest {};

// Every trail there is goes on or off together; a missing entry is passed over and no trails at all
// is no error.
TEST_F(PlayerActionLogicTest, SetTrailsActiveSwitchesEveryTrailThereIs) {
  struct Case {
    const char* name;
    bool missingFirst;
    bool noTrails;
  };
  const Case cases[] = {{.name = "both trails", .missingFirst = false, .noTrails = false},
                        {.name = "the first missing", .missingFirst = true, .noTrails = false},
                        {.name = "no trails", .missingFirst = false, .noTrails = true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Enter();
    if (c.missingFirst) rig.actions->trails[0] = {};
    if (c.noTrails) rig.actions->trails.clear();
    for (const bool active : {true, false}) {
      rig.actions->SetTrailsActive(active);
      for (std::size_t i = 0; i < rig.trails.size(); ++i) {
        const bool reached = !c.noTrails && !(c.missingFirst && i == 0);
        EXPECT_EQ(rig.trails[i]->active, reached && active) << "trail " << i;
        EXPECT_EQ(rig.trails[i]->gameObject().activeSelf(), reached && active) << "trail " << i;
      }
    }
  }
}

}  // namespace
}  // namespace vg::test
