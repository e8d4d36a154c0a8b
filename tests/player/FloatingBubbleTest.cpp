#include <gtest/gtest.h>

#include "bosses/Boss.h"
#include "platform/core/Core.h"
#include "player/FloatingBubble.h"
#include "services/SoundSet.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

class FloatingBubbleTest : public PlayerTest {
 protected:
  // The player at x 0 with its actions on or off, a kind-2 boss with its five clips, and a bubble at
  // the place holding an inactive object.
  void Build(const Vector3& at, bool actionsOn = true) {
    rig = EnterInPlay({}, [&](PlayerRig&) {
      const Ref<Boss> boss = GameObject::Create("Boss")->AddComponent<Boss>();
      boss->kind = 2;
      SoundSet& sounds = *boss->gameObject().AddComponent<SoundSet>();
      for (const char* name : {"boss 0", "boss 1", "boss 2", "boss 3", "boss 4"}) {
        Ref<AudioClip> clip = Object::New<AudioClip>(0.5f);
        clip->SetName(name);
        sounds.clipList.push_back(clip);
      }
      bubble = Spawn<FloatingBubble>("Bubble");
      bubble->transform().SetPosition(at);
      held = GameObject::Create("Held");
      held->transform().SetParent(Ref<Transform>(&bubble->transform()), false);
      held->SetActive(false);
      bubble->contents = held;
    });
    rig.actions->actionsEnabled = actionsOn;
  }

  bool Released() const { return held->activeSelf() && !held->transform().parent(); }

  PlayerRig rig;
  Ref<FloatingBubble> bubble;
  Ref<GameObject> held;
};

TEST_F(FloatingBubbleTest, BelowNineItRisesAndSwells) {
  Build(Vector3(3.0f, 5.0f, 0.0f));
  const float y = bubble->transform().position().y;
  const float scale = bubble->transform().localScale().x;
  Seconds(1.0f);
  EXPECT_NEAR(bubble->transform().position().y, y + 1.0f, 1e-3f);
  EXPECT_NEAR(bubble->transform().localScale().x, scale + 0.5f, 1e-3f);
  EXPECT_FALSE(bubble->burstStarted);
}

// At 9 or above it pulses for two seconds where it is, then bursts: the push away from it, the object
// out, the boss's clip 4, and the bubble gone a tenth of a second later. With the actions off it only goes.
TEST_F(FloatingBubbleTest, AtNineItPulsesThenBursts) {
  struct Case {
    const char* name;
    float bubbleX;
    float startY = 9.0f;
    bool actionsOn = true;
    float pushX;  // 0: no push
  };
  const Case cases[] = {
      {.name = "player right of it", .bubbleX = -4.0f, .pushX = 1.0f},
      {.name = "player left of it, far off", .bubbleX = 40.0f, .startY = 12.0f, .pushX = -1.0f},
      {.name = "player exactly at its x", .bubbleX = 0.0f, .pushX = -1.0f},
      {.name = "actions off", .bubbleX = -4.0f, .actionsOn = false, .pushX = 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(Vector3(c.bubbleX, c.startY, 0.0f), c.actionsOn);
    const ClipsPlayed clips;
    const Vector3 start = bubble->transform().position();
    EXPECT_TRUE(bubble->burstStarted);
    Seconds(0.875f);
    EXPECT_GT(bubble->transform().localScale().x, 1.2f);  // swollen mid-pulse
    Seconds(1.155f);
    EXPECT_EQ(bubble->transform().position(), start);
    EXPECT_EQ(bubble->transform().localScale(), Vector3::one());
    EXPECT_EQ(rig.controller->pushActive, c.pushX != 0.0f);
    EXPECT_EQ(Released(), c.pushX != 0.0f);
    if (c.pushX != 0.0f) {
      EXPECT_EQ(rig.controller->pushDirection, Vector3(c.pushX, 0.1f, 0.0f));
      EXPECT_EQ(rig.controller->pushForce, 1000.0f);
      EXPECT_EQ(held->transform().position(), start);
      EXPECT_EQ(clips.Names(), std::vector<std::string>{"boss 4"});
    } else {
      EXPECT_TRUE(clips.Names().empty());
    }
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    Seconds(0.11f);
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    EXPECT_FALSE(rig.controller->pushActive);
  }
}

// A pop lets the object go where the bubble is, without a push; during the pulses it cancels the burst,
// during the burst's last tenth it ends the push.
TEST_F(FloatingBubbleTest, APopReleasesWithoutAPush) {
  struct Case {
    const char* name;
    float startY;
    float popAfter;
  };
  const Case cases[] = {
      {.name = "rising", .startY = 5.0f, .popAfter = 0.5f},
      {.name = "pulsing", .startY = 9.0f, .popAfter = 1.0f},
      {.name = "bursting", .startY = 9.0f, .popAfter = 2.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(Vector3(-4.0f, c.startY, 0.0f));
    Seconds(c.popAfter);
    const ClipsPlayed clips;
    bubble->Pop();
    EXPECT_TRUE(Released());
    EXPECT_EQ(held->transform().position(), bubble->transform().position());
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    EXPECT_FALSE(rig.controller->pushActive);
    EXPECT_EQ(clips.Names(), std::vector<std::string>{"boss 4"});
    const Vector3 releasedAt = held->transform().position();
    Seconds(2.5f);
    // No burst goes on behind the pop: no second clip, no push, the object left where it was let go.
    EXPECT_FALSE(rig.controller->pushActive);
    EXPECT_EQ(clips.Names(), std::vector<std::string>{"boss 4"});
    EXPECT_EQ(held->transform().position(), releasedAt);
  }
}

}  // namespace
}  // namespace vg::test
