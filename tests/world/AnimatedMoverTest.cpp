#include "world/AnimatedMover.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/GameTest.h"
#include "support/MathPrinters.h"

namespace vg::test {
namespace {

constexpr float kFrame = 1.0f / 64.0f;

// The mover walks its object along its direction, in the object's own space, at its speed.
class AnimatedMoverTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadScene(8, [this] {
      mover = GameObject::Create("Mover")->AddComponent<AnimatedMover>();
      mover->SetEnabled(false);
    });
    Frame(kFrame);
  }
  Transform& Moved() const { return mover->transform(); }

  Ref<AnimatedMover> mover;
};

TEST_F(AnimatedMoverTest, MovesAlongItsOwnDirectionAtItsSpeed) {
  struct Case {
    const char* name;
    Vector3 direction;
    float speed;
    Vector3 euler;
    Vector3 afterASecond;  // from the origin
  };
  const Case cases[] = {
      {.name = "the default speed", .direction = {1.0f, 0.0f, 0.0f}, .speed = 1.0f, .euler = {},
       .afterASecond = {1.0f, 0.0f, 0.0f}},
      {.name = "forward, turned toward -x", .direction = {0.0f, 0.0f, 1.0f}, .speed = 12.5f,
       .euler = {0.0f, -90.0f, 0.0f}, .afterASecond = {-12.5f, 0.0f, 0.0f}},
      {.name = "up, turned about y only", .direction = {0.0f, 1.0f, 0.0f}, .speed = 6.0f,
       .euler = {0.0f, 130.0f, 0.0f}, .afterASecond = {0.0f, 6.0f, 0.0f}},
      {.name = "up, tilted", .direction = {0.0f, 1.0f, 0.0f}, .speed = 2.0f, .euler = {0.0f, 0.0f, 90.0f},
       .afterASecond = {-2.0f, 0.0f, 0.0f}},
      {.name = "no speed", .direction = {0.0f, 1.0f, 0.0f}, .speed = 0.0f, .euler = {},
       .afterASecond = {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Moved().SetPosition(Vector3::zero());
    Moved().SetEulerAngles(c.euler);
    mover->direction = c.direction;
    mover->speed = c.speed;
    mover->SetEnabled(true);
    Frames(64, kFrame);
    mover->SetEnabled(false);
    ExpectNear(Moved().position(), c.afterASecond, 1e-3f);
  }
}

TEST_F(AnimatedMoverTest, StandsStillWhileSwitchedOffAndGoesOnWhereItStopped) {
  mover->direction = Vector3(0.0f, 0.0f, 1.0f);
  mover->speed = 4.0f;
  Frames(32, kFrame);
  EXPECT_EQ(Moved().position(), Vector3::zero());
  mover->SetEnabled(true);
  Frames(32, kFrame);
  mover->SetEnabled(false);
  Frames(32, kFrame);
  EXPECT_EQ(Moved().position(), Vector3(0.0f, 0.0f, 2.0f));
  mover->SetEnabled(true);
  Frames(16, kFrame);
  EXPECT_EQ(Moved().position(), Vector3(0.0f, 0.0f, 3.0f));
}

}  // namespace
}  // namespace vg::test
