#include <gtest/gtest.h>

#include "enemies/PositionResetter.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "support/GameTest.h"
#include "support/MathPrinters.h"

namespace vg::test {
namespace {

// Stands for the hazard sequence the resetter brings out: it counts the starts of its appearance.
class Appearing : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<Appearing>& c) {
    c.Coroutine(PositionResetter::kAppearRoutine, &Appearing::Bob);
  }
  Coroutine Bob() {
    ++starts;
    co_return;
  }
  int starts = 0;
};

class PositionResetterTest : public GameTest {
 protected:
  void RegisterClasses() override {
    GameTest::RegisterClasses();
    Registry::Instance().Register<Appearing>("PositionResetterTestAppearing");
  }
};

// The target hides at the start; the reset puts it a quarter above the resetter (depth 0), shows it and
// starts its appearance on the component that has it. A target without one just shows.
TEST_F(PositionResetterTest, BringsItsTargetOutAboveItself) {
  for (const bool appears : {true, false}) {
    SCOPED_TRACE(appears);
    Ref<PositionResetter> resetter;
    Ref<GameObject> target;
    LoadScene(6, [&] {
      resetter = Spawn<PositionResetter>("Source");
      resetter->transform().SetPosition(Vector3(3.0f, 2.0f, 4.0f));
      target = GameObject::Create("Kept");
      target->transform().SetPosition(Vector3(-5.0f, -5.0f, 1.0f));
      target->AddComponent<BoxCollider>();
      if (appears) target->AddComponent<Appearing>();
      resetter->target = &target->transform();
    });
    Frame();
    EXPECT_TRUE(resetter->armed);
    EXPECT_FALSE(target->activeSelf());

    resetter->ResetPosition();
    EXPECT_TRUE(target->activeSelf());
    EXPECT_EQ(target->transform().position(), Vector3(3.0f, 2.25f, 0.0f));
    if (appears) {
      EXPECT_EQ(target->GetComponent<Appearing>()->starts, 1);
    }
    EXPECT_EQ(Errors(), "");
  }
}

}  // namespace
}  // namespace vg::test
