#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "support/Trace.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

class CoroutineTest : public TracedEngineTest {};

// A component whose routines note each step in the trace.
class Stepper : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<Stepper>& c) {
    c.Coroutine("Steps", &Stepper::Steps);
    c.Coroutine("Count", &Stepper::Count);
    c.Coroutine("StopAllThenGoOn", &Stepper::StopAllThenGoOn);
  }

  Coroutine Steps(std::string label) {
    Trace().push_back(label + ".1");
    co_await NextFrame{};
    Trace().push_back(label + ".2");
    co_await NextFrame{};
    Trace().push_back(label + ".3");
  }

  Coroutine Count(int times) {
    for (int i = 0; i < times; ++i) {
      Trace().push_back("count " + std::to_string(i));
      co_await NextFrame{};
    }
  }

  Coroutine StopAllThenGoOn() {
    Trace().push_back("before");
    StopAllCoroutines();
    Trace().push_back("same step");  // the current step finishes
    StartCoroutine(Steps("late"));   // started after the stop: not stopped
    co_await NextFrame{};
    Trace().push_back("never");
  }

  Coroutine Wait(float seconds) {
    co_await WaitForSeconds{seconds};
    Trace().push_back("waited " + std::to_string(Time::frameCount()));
  }

  Coroutine Throws() {
    Trace().push_back("throws");
    co_await NextFrame{};
    missing->SetPosition(Vector3::zero());
    Trace().push_back("after throw");
  }

  Ref<Transform> missing;
};

TEST_F(CoroutineTest, FirstStepRunsInsideStartCoroutineAndLaterStepsOncePerFrame) {
  Ref<Stepper> s = Spawn<Stepper>();
  s->StartCoroutine(s->Steps("a"));
  EXPECT_THAT(Trace(), ElementsAre("a.1"));
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("a.1", "a.2"));
  Frame();
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("a.1", "a.2", "a.3"));
  EXPECT_EQ(s->runningCoroutineCount(), 0);
}

TEST_F(CoroutineTest, ARoutineStartedDuringUpdateWaitsForTheNextFrame) {
  struct Starter : MonoBehaviour {
    Ref<Stepper> target;
    bool started = false;
    void Update() override {
      if (!started) target->StartCoroutine(target->Steps("u"));
      started = true;
    }
  };
  Ref<Stepper> s = Spawn<Stepper>();
  Spawn<Starter>()->target = s;
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("u.1")) << "yield null resumes after the next frame's Update";
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("u.1", "u.2"));
}

TEST_F(CoroutineTest, StartByNameWithArgumentAndChecks) {
  Ref<Stepper> s = Spawn<Stepper>();
  EXPECT_TRUE(s->StartCoroutine("Count", 2).running());
  EXPECT_THAT(Trace(), ElementsAre("count 0"));
  EXPECT_FALSE(s->StartCoroutine("NoSuchRoutine").running()) << "an unknown name does nothing";
  EXPECT_FALSE(s->StartCoroutine("Count", std::string("two")).running());
  EXPECT_EQ(log().Count(LogLevel::Error, "Stepper.Count: cannot be started with an argument of type string"),
            1);
  EXPECT_EQ(log().Count(LogLevel::Error), 1) << "the unknown name is no error";
}

TEST_F(CoroutineTest, StopByNameStopsOnlyRoutinesStartedByThatName) {
  Ref<Stepper> s = Spawn<Stepper>();
  s->StartCoroutine(s->Count(5));  // direct
  s->StartCoroutine("Count", 5);   // by name
  s->StopCoroutine("Count");
  Trace().clear();
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("count 1")) << "only the direct start goes on";
  s->StopCoroutine("Steps");  // nothing started under that name: a no-op
  EXPECT_EQ(s->runningCoroutineCount(), 1);
}

TEST_F(CoroutineTest, StopAllFromInsideFinishesTheCurrentStepAndSparesLaterStarts) {
  Ref<Stepper> s = Spawn<Stepper>();
  s->StartCoroutine(s->Count(5));
  Trace().clear();
  s->StartCoroutine("StopAllThenGoOn");
  EXPECT_THAT(Trace(), ElementsAre("before", "same step", "late.1"));
  Frames(3);
  EXPECT_THAT(Trace(), ElementsAre("before", "same step", "late.1", "late.2", "late.3"));
}

TEST_F(CoroutineTest, RoutinesBelongToTheComponentTheyWereStartedOn) {
  Ref<Stepper> owner = Spawn<Stepper>("Owner");
  Ref<Stepper> caller = Spawn<Stepper>("Caller");
  owner->StartCoroutine(caller->Count(5));  // the routine runs caller's code but belongs to owner
  caller->StopAllCoroutines();
  EXPECT_EQ(owner->runningCoroutineCount(), 1);
  owner->StopAllCoroutines();
  EXPECT_EQ(owner->runningCoroutineCount(), 0);
}

TEST_F(CoroutineTest, ARoutineOfAnotherComponentEndsWhenThatComponentDies) {
  Ref<Stepper> owner = Spawn<Stepper>("Owner");
  Ref<Stepper> caller = Spawn<Stepper>("Caller");
  owner->StartCoroutine(caller->Count(5));
  Object::DestroyImmediate(&caller->gameObject());
  Frames(3);  // the routine's code belongs to the dead component: it must not run again
  EXPECT_THAT(Trace(), ElementsAre("count 0"));
  EXPECT_EQ(owner->runningCoroutineCount(), 0);
}

TEST_F(CoroutineTest, DeactivationEndsRoutinesButDisablingKeepsThem) {
  Ref<Stepper> s = Spawn<Stepper>();
  s->StartCoroutine(s->Count(10));
  s->SetEnabled(false);
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("count 0", "count 1")) << "a disabled component's routines go on";
  s->gameObject().SetActive(false);
  EXPECT_EQ(s->runningCoroutineCount(), 0);
  s->gameObject().SetActive(true);
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("count 0", "count 1")) << "they do not restart";
}

TEST_F(CoroutineTest, StartOnAnInactiveObjectDoesNothingButStartOnADisabledComponentRuns) {
  Ref<Stepper> s = Spawn<Stepper>();
  s->SetEnabled(false);
  EXPECT_TRUE(s->StartCoroutine(s->Count(2)).running());
  s->gameObject().SetActive(false);
  EXPECT_FALSE(s->StartCoroutine(s->Count(2)).running());
  EXPECT_THAT(Trace(), ElementsAre("count 0"));
  EXPECT_EQ(log().Count(LogLevel::Info, "couldn't be started"), 1);
}

TEST_F(CoroutineTest, WaitForSecondsCountsScaledTimeReReadEachFrame) {
  constexpr float dt = 1.0f / 64.0f;
  Ref<Stepper> s = Spawn<Stepper>();
  Time::SetTimeScale(0.25f);
  s->StartCoroutine(s->Wait(0.25f));  // 0.25 scaled s = 1 real s = 64 frames at a quarter speed
  Frames(63, dt);
  EXPECT_TRUE(Trace().empty());
  Frame(dt);
  EXPECT_THAT(Trace(), ElementsAre("waited 64"));

  Trace().clear();
  s->StartCoroutine(s->Wait(0.5f));
  Frames(16, dt);  // 16 frames at 0.25: 0.0625 scaled s
  Time::SetTimeScale(1.0f);
  Frames(27, dt);  // 27 more at full speed: 0.484375 in all
  EXPECT_TRUE(Trace().empty());
  Frame(dt);  // 0.5
  EXPECT_THAT(Trace(), ElementsAre("waited 108"));
}

TEST_F(CoroutineTest, ZeroSecondWaitResumesNextFrame) {
  Ref<Stepper> s = Spawn<Stepper>();
  s->StartCoroutine(s->Wait(0.0f));
  EXPECT_TRUE(Trace().empty());
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("waited 1"));
}

TEST_F(CoroutineTest, AThrowingRoutineIsLoggedAndEnds) {
  Ref<Stepper> s = Spawn<Stepper>();
  s->StartCoroutine(s->Throws());
  Frame();
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("throws"));
  EXPECT_EQ(log().Count(LogLevel::Error, "Stepper.coroutine: The Transform has been destroyed"), 1)
      << Errors();
  EXPECT_EQ(s->runningCoroutineCount(), 0);
}

TEST_F(CoroutineTest, NestedRoutineResumesItsParentWhenItEnds) {
  struct Parent : MonoBehaviour {
    Ref<Stepper> child;
    Coroutine Run() {
      Trace().push_back("parent start");
      co_await child->StartCoroutine(child->Steps("child"));
      Trace().push_back("parent after child " + std::to_string(Time::frameCount()));
      co_await Quick();
      Trace().push_back("parent after quick");
    }
    Coroutine Quick() {
      Trace().push_back("quick");
      co_return;
    }
  };
  Ref<Parent> parent = Spawn<Parent>();
  parent->child = Spawn<Stepper>();
  parent->StartCoroutine(parent->Run());
  EXPECT_THAT(Trace(), ElementsAre("parent start", "child.1"));
  Frames(2);
  EXPECT_THAT(Trace(), ElementsAre("parent start", "child.1", "child.2", "child.3", "parent after child 2",
                                   "quick", "parent after quick"));
}

TEST_F(CoroutineTest, AParentWhoseChildIsStoppedEndsToo) {
  struct Parent : MonoBehaviour {
    Ref<Stepper> child;
    CoroutineHandle childRoutine;
    Coroutine Run() {
      childRoutine = child->StartCoroutine(child->Count(10));
      co_await childRoutine;
      Trace().push_back("parent resumed");
    }
  };
  Ref<Parent> parent = Spawn<Parent>();
  parent->child = Spawn<Stepper>();
  CoroutineHandle run = parent->StartCoroutine(parent->Run());
  Frame();
  parent->child->StopCoroutine(parent->childRoutine);
  EXPECT_FALSE(run.running());
  Frames(2);
  EXPECT_THAT(Trace(), ElementsAre("count 0", "count 1"));
}

TEST_F(CoroutineTest, WaitUntilAndEndOfFrameAndFixedUpdate) {
  struct Waiter : MonoBehaviour {
    bool flag = false;
    Coroutine Until() {
      co_await WaitUntil{[this] { return flag; }};
      Trace().push_back("until " + std::to_string(Time::frameCount()));
    }
    Coroutine EndOfFrame() {
      co_await WaitForEndOfFrame{};
      Trace().push_back("end of frame " + std::to_string(Time::frameCount()));
    }
    Coroutine Fixed() {
      co_await WaitForFixedUpdate{};
      Trace().push_back(std::string("fixed ") + (Time::inFixedTimeStep() ? "in step" : "outside"));
    }
  };
  Ref<Waiter> w = Spawn<Waiter>();
  w->StartCoroutine(w->Until());
  w->StartCoroutine(w->EndOfFrame());
  w->StartCoroutine(w->Fixed());
  Frames(2);
  w->flag = true;
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("fixed in step", "end of frame 1", "until 3"));
}

TEST_F(CoroutineTest, RealtimeWaitsIgnoreTheTimeScaleAndOperationsResumeWhenDone) {
  struct Operation : AsyncOperation {
    void Finish() { SetDone(); }
  };
  struct Waiter : MonoBehaviour {
    std::shared_ptr<Operation> operation = std::make_shared<Operation>();
    Coroutine Realtime() {
      co_await WaitForSecondsRealtime{0.5f};
      Trace().push_back("realtime " + std::to_string(Time::frameCount()));
    }
    Coroutine Loading() {
      co_await operation;
      Trace().push_back("loaded " + std::to_string(Time::frameCount()));
    }
  };
  Time::SetTimeScale(0.0001f);
  Ref<Waiter> w = Spawn<Waiter>();
  w->StartCoroutine(w->Realtime());
  w->StartCoroutine(w->Loading());
  Frames(31, 1.0f / 64.0f);
  w->operation->Finish();
  Frame(1.0f / 64.0f);
  EXPECT_THAT(Trace(), ElementsAre("realtime 32", "loaded 32"));
}

TEST_F(CoroutineTest, StartRoutineRunsAsTheStartEntryPoint) {
  struct Delayed : MonoBehaviour {
    static void Reflect(ClassBuilder<Delayed>& c) { c.Coroutine("StartRoutine", &Delayed::StartRoutine); }
    void Update() override { Trace().push_back("update"); }
    Coroutine StartRoutine() {
      Trace().push_back("start");
      co_await NextFrame{};
      Trace().push_back("start again");
    }
  };
  Spawn<Delayed>();
  Frames(2);
  EXPECT_THAT(Trace(), ElementsAre("start", "update", "update", "start again"));
}

}  // namespace
}  // namespace vg::test
