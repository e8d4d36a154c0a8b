#include <string>

#include <gtest/gtest.h>

#include "app/RegisterAppComponents.h"
#include "app/StrikeLeverAfter.h"
#include "levels/cutscenes/TriggeredSequenceC.h"
#include "platform/core/Registry.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

class StrikeLeverAfterPropsTest : public PlayerTest {
 protected:
  void RegisterClasses() override {
    PlayerTest::RegisterClasses();
    app::RegisterAppComponents(Registry::Instance());
  }
};

// Sent to the rising props' levers, the projectile's stand-in swings its lever on time, and a dead
// player's stage strikes nothing; a scene without those levers is an error.
TEST_F(StrikeLeverAfterPropsTest, StrikesThePropLeverOnTime) {
  struct Case {
    std::string_view name;
    bool levers = true;
    bool dead = false;
    bool swung;
    std::string_view error = {};
  };
  const Case cases[] = {
      {.name = "alive", .swung = true},
      {.name = "dead", .dead = true, .swung = false},
      {.name = "no levers",
       .levers = false,
       .swung = false,
       .error = "StrikeLeverAfter: this scene has no TriggeredSequenceC, or no lever is set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<TriggeredSequenceC> sequence;
    const PlayerRig rig = Enter({}, [&](PlayerRig&) {
      if (c.levers) sequence = Spawn<TriggeredSequenceC>("Levers");
      const Ref<GameObject> lever = GameObject::Create(std::string(TriggeredSequenceC::kLeverB));
      GameObject::Create("Handle")->transform().SetParent(&lever->transform(), false);
      const Ref<app::StrikeLeverAfter> strike = Spawn<app::StrikeLeverAfter>("Projectile");
      strike->seconds = 0.5f;
      strike->lever = lever;
      strike->propLevers = true;
    });
    rig.animation->isDead = c.dead;
    log().Clear();
    Seconds(0.25f);
    if (sequence) {
      EXPECT_FALSE(sequence->leverBUsed) << "not yet";
    }
    Seconds(0.5f);
    if (sequence) {
      EXPECT_EQ(sequence->leverBUsed, c.swung);
    }
    if (c.error.empty()) {
      EXPECT_EQ(Errors(), "");
    } else {
      EXPECT_EQ(log().Count(LogLevel::Error, c.error), 1) << Errors();
    }
  }
}

}  // namespace
}  // namespace vg::test
