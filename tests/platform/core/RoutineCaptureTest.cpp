#include <string>
#include <variant>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/RoutineCapture.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

class Starter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<Starter>& c) {
    c.Coroutine("Wait", &Starter::Wait);
    c.Coroutine("Chain", &Starter::Chain);
  }
  Coroutine Wait(float seconds) { co_await WaitForSeconds{seconds}; }
  // Starts another by name from inside its first step.
  Coroutine Chain() {
    StartCoroutine("Wait", 1.0f);
    co_return;
  }
};

class RoutineCaptureTest : public EngineTest {};

TEST_F(RoutineCaptureTest, NotesOwnerNameAndArgumentOfEveryStartThatFoundItsRoutine) {
  Ref<Starter> a = Spawn<Starter>("A");
  Ref<Starter> b = Spawn<Starter>("B");
  Ref<Starter> inactive = Spawn<Starter>("Off");
  inactive->gameObject().SetActive(false);
  RoutineCapture outer;
  a->StartCoroutine("Wait", 0.5f);
  {
    RoutineCapture inner;
    b->StartCoroutine("Chain");
    a->StartCoroutine("NoSuchRoutine");
    a->StartCoroutine("Wait", std::string("soon"));  // wrong argument: not started
    inactive->StartCoroutine("Wait", 1.0f);
    EXPECT_THAT(inner.NamesOn(*b), ElementsAre("Chain", "Wait"));
    EXPECT_TRUE(inner.NamesOn(*a).empty());
  }
  EXPECT_THAT(outer.NamesOn(*a), ElementsAre("Wait"));
  EXPECT_THAT(outer.NamesOn(*b), ElementsAre("Chain", "Wait"));
  EXPECT_TRUE(outer.NamesOn(*inactive).empty());
  const StartedRoutine& first = outer.started().front();
  EXPECT_EQ(first.ownerClass, "Starter");
  EXPECT_EQ(first.ownerInstanceId, a->GetInstanceID());
  EXPECT_EQ(std::get<float>(first.argument), 0.5f);
  a->StartCoroutine(a->Wait(1.0f));  // started as a routine object, not by name
  EXPECT_THAT(outer.NamesOn(*a), ElementsAre("Wait"));
}

}  // namespace
}  // namespace vg::test
