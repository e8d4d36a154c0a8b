#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "support/EngineTest.h"
#include "support/Trace.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

class LifecycleTest : public TracedEngineTest {};

// Components with execution orders, to check that scene waking and Starts honour them.
class EarlyProbe : public TraceProbe {};
class LateProbe : public TraceProbe {};

// Records the first-frame order of the phases; not registered for LateUpdate on purpose.
class UpdateOnly : public MonoBehaviour {
 public:
  void Update() override { Trace().push_back("Update"); }
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideSetActiveBeforeItReturns) {
  Ref<GameObject> object = GameObject::Create("A");
  object->SetActive(false);
  object->AddComponent<TraceProbe>();
  EXPECT_TRUE(Trace().empty());
  object->SetActive(true);
  EXPECT_THAT(Trace(), ElementsAre("A.Awake", "A.OnEnable"));
  Trace().clear();
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_THAT(Trace(), ElementsAre("A.OnDisable", "A.OnEnable")) << "Awake runs once";
}

TEST_F(LifecycleTest, AddComponentOnActiveObjectWakesBeforeReturning) {
  Ref<GameObject> object = GameObject::Create("A");
  Ref<TraceProbe> probe = object->AddComponent<TraceProbe>();
  EXPECT_THAT(Trace(), ElementsAre("A.Awake", "A.OnEnable"));
  EXPECT_TRUE(probe->awakeCalled());
  EXPECT_FALSE(probe->startCalled());
}

TEST_F(LifecycleTest, SceneLoadWakesEverythingBeforeAnyStartInExecutionOrder) {
  Registry::Instance().Register<EarlyProbe>("EarlyProbe", -50);
  Registry::Instance().Register<LateProbe>("LateProbe", 10);
  LoadScene(2, [] {
    GameObject::Create("A")->AddComponent<TraceProbe>();
    GameObject::Create("B")->AddComponent<LateProbe>();
    GameObject::Create("C")->AddComponent<EarlyProbe>();
    GameObject::Create("D")->AddComponent<TraceProbe>();
  });
  EXPECT_THAT(Trace(), ElementsAre("C.Awake", "C.OnEnable", "A.Awake", "A.OnEnable", "D.Awake", "D.OnEnable",
                                   "B.Awake", "B.OnEnable"));
  Trace().clear();
  Frame();
  // Starts first (in the same order), then the fixed step, Update, LateUpdate and OnGUI.
  const std::vector<std::string> first(Trace().begin(), Trace().begin() + 4);
  EXPECT_THAT(first, ElementsAre("C.Start", "A.Start", "D.Start", "B.Start"));
  EXPECT_EQ(Trace()[4], "C.FixedUpdate");
}

TEST_F(LifecycleTest, StartRunsBeforeTheFirstFixedUpdateAndUpdateOfEachComponent) {
  Spawn<TraceProbe>("A");
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update",
                                   "A.LateUpdate", "A.OnGUI"));
}

TEST_F(LifecycleTest, AComponentEnabledDuringUpdateStartsBeforeItsFirstLateUpdate) {
  // Enabled in the middle of a frame after the Starts ran: its Start waits for the next frame, and it
  // gets no LateUpdate before it.
  struct Enabler : MonoBehaviour {
    Ref<Behaviour> target;
    void Update() override {
      if (target) target->SetEnabled(true);
    }
  };
  Ref<TraceProbe> late = Spawn<TraceProbe>("B");
  late->SetEnabled(false);
  Ref<Enabler> enabler = Spawn<Enabler>("A");
  enabler->target = late;
  Trace().clear();
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("B.OnEnable"));
  Trace().clear();
  Frame();
  EXPECT_EQ(Trace().front(), "B.Start");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoStartOrUpdateUntilEnabled) {
  Ref<TraceProbe> probe = Spawn<TraceProbe>("A");
  probe->SetEnabled(false);
  Trace().clear();
  Frames(3);
  EXPECT_TRUE(Trace().empty());
  Trace().clear();
  probe->SetEnabled(true);
  Frame();
  EXPECT_THAT(Trace(),
              ElementsAre("A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnGUI"));
}

// Switches another component off from its Start, as a scene's flow does with its camera.
class SwitchesOff : public MonoBehaviour {
 public:
  void Start() override { other->SetEnabled(false); }
  Ref<Behaviour> other;
};

TEST_F(LifecycleTest, AComponentSwitchedOffByAStartOfItsBatchStartsWhenSwitchedOnAgain) {
  Ref<SwitchesOff> first = Spawn<SwitchesOff>("First");
  Ref<TraceProbe> probe = Spawn<TraceProbe>("B");
  first->other = probe;
  Trace().clear();
  Frames(2);
  EXPECT_THAT(Trace(), ElementsAre("B.OnDisable"));
  Trace().clear();
  probe->SetEnabled(true);
  Frame();
  EXPECT_THAT(Trace(),
              ElementsAre("B.OnEnable", "B.Start", "B.FixedUpdate", "B.Update", "B.LateUpdate", "B.OnGUI"));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndFrameTimeIsNotClamped) {
  struct Counter : MonoBehaviour {
    int fixed = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
      ++fixed;
      fixedDelta = Time::deltaTime();
    }
  };
  Ref<Counter> counter = Spawn<Counter>();
  Frames(10);
  EXPECT_EQ(counter->fixed, 10) << "dt 0.02 gives exactly one fixed step a frame";
  EXPECT_EQ(counter->fixedDelta, 0.02f);
  Frame(0.1f);
  EXPECT_EQ(counter->fixed, 15);
  Time::SetTimeScale(0.5f);
  Frames(4);
  EXPECT_EQ(counter->fixed, 17);
}

TEST_F(LifecycleTest, DestroyDuringAwakeStillWakesTheSiblingsButGivesNoStartOrUpdate) {
  struct SelfDestroyer : MonoBehaviour {
    void Awake() override { Destroy(&gameObject()); }
  };
  Ref<GameObject> object = GameObject::Create("A");
  object->SetActive(false);
  object->AddComponent<SelfDestroyer>();
  Ref<TraceProbe> second = object->AddComponent<TraceProbe>();
  object->SetActive(true);
  EXPECT_THAT(Trace(), ElementsAre("A.Awake", "A.OnEnable")) << "the sibling after it still wakes";
  EXPECT_TRUE(second);
  Frame();
  EXPECT_FALSE(object);
  EXPECT_FALSE(second);
  EXPECT_THAT(Trace(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyInAnAwakeOfALoadingSceneEndsTheObjectBeforeItsFirstFrame) {
  LoadScene(3, [] {
    Ref<GameObject> object = GameObject::Create("A");
    object->AddComponent<TraceProbe>();
    struct SelfDestroyer : MonoBehaviour {
      void Awake() override { Destroy(&gameObject()); }
    };
    object->AddComponent<SelfDestroyer>();
  });
  EXPECT_THAT(Trace(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"));
  EXPECT_FALSE(GameObject::Find("A"));
  Frame();
  EXPECT_EQ(Trace().size(), 4u) << "no Start, no Update";
}

TEST_F(LifecycleTest, DestroyMarksAndTheEndOfTheFrameRunsOnDisableThenOnDestroy) {
  Ref<TraceProbe> probe = Spawn<TraceProbe>("A");
  Frame();
  Trace().clear();
  Ref<GameObject> object = &probe->gameObject();
  Object::Destroy(object);
  Object::Destroy(object);  // a second mark changes nothing
  EXPECT_TRUE(Trace().empty());
  EXPECT_TRUE(object && probe) << "alive until the end of the frame";
  EXPECT_TRUE(object->destroyPending());
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnGUI", "A.OnDisable", "A.OnDestroy"));
  EXPECT_FALSE(object);
  EXPECT_FALSE(probe);
  EXPECT_TRUE(object == nullptr);
  EXPECT_TRUE(object == Ref<TraceProbe>()) << "every dead Ref equals every other";
  Trace().clear();
  Frame();
  EXPECT_TRUE(Trace().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  Ref<TraceProbe> probe = Spawn<TraceProbe>("A");
  Ref<GameObject> object = &probe->gameObject();
  Object::Destroy(probe);
  EXPECT_TRUE(probe);
  Frame();
  EXPECT_FALSE(probe);
  EXPECT_TRUE(object);
  EXPECT_FALSE(object->GetComponent<TraceProbe>());
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtreeInHierarchyOrder) {
  Ref<TraceProbe> parent = Spawn<TraceProbe>("P");
  Ref<TraceProbe> child = Spawn<TraceProbe>("C", &parent->transform());
  Spawn<TraceProbe>("G", &child->transform());
  Frame();
  Trace().clear();
  parent->gameObject().SetActive(false);
  EXPECT_THAT(Trace(), ElementsAre("P.OnDisable", "C.OnDisable", "G.OnDisable"));
  EXPECT_TRUE(child->gameObject().activeSelf());
  EXPECT_FALSE(child->gameObject().activeInHierarchy());
  Trace().clear();
  Frames(2);
  EXPECT_TRUE(Trace().empty());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDeactivates) {
  Ref<GameObject> inactive = GameObject::Create("Inactive");
  inactive->SetActive(false);
  Ref<TraceProbe> probe = Spawn<TraceProbe>("A");
  Trace().clear();
  probe->transform().SetParent(&inactive->transform());
  EXPECT_THAT(Trace(), ElementsAre("A.OnDisable"));
  probe->transform().SetParent(nullptr);
  EXPECT_THAT(Trace(), ElementsAre("A.OnDisable", "A.OnEnable"));
}

TEST_F(LifecycleTest, AnErrorInUpdateIsLoggedAndTheFrameGoesOn) {
  struct Broken : MonoBehaviour {
    Ref<Transform> missing;
    void Update() override { missing->SetPosition(Vector3::one()); }
  };
  Spawn<Broken>("Broken");
  Spawn<TraceProbe>("After");
  Frame();
  EXPECT_EQ(
      log().Count(LogLevel::Error, "Broken.Update: The Transform has been destroyed or was never assigned"),
      1)
      << Errors();
  EXPECT_NE(std::find(Trace().begin(), Trace().end(), "After.Update"), Trace().end());
  Frame();
  EXPECT_EQ(log().Count(LogLevel::Error, "Broken.Update"), 2) << "one line per occurrence";
}

TEST_F(LifecycleTest, AReferenceToADestroyedObjectFailsOnlyTheStepThatUsesIt) {
  struct Follower : MonoBehaviour {
    Ref<Transform> target;
    int steps = 0;
    void Update() override {
      ++steps;
      SetPositionOf(target);
    }
    void SetPositionOf(const Ref<Transform>& t) { t->SetPosition(Vector3::one()); }
  };
  Ref<GameObject> target = GameObject::Create("Target");
  Ref<Follower> follower = Spawn<Follower>("Follower");
  follower->target = &target->transform();
  Frame();
  EXPECT_EQ(log().Count(LogLevel::Error), 0);
  Object::Destroy(target);
  Frame();
  EXPECT_EQ(log().Count(LogLevel::Error), 0) << "the target lives until the end of that frame";
  Frames(2);
  EXPECT_EQ(follower->steps, 4) << "the component keeps running";
  EXPECT_EQ(log().Count(LogLevel::Error, "Follower.Update: The Transform has been destroyed"), 2) << Errors();
}

TEST_F(LifecycleTest, UpdateOrderFollowsExecutionOrderThenCreation) {
  Registry::Instance().Register<EarlyProbe>("EarlyProbe", -50);
  Registry::Instance().Register<LateProbe>("LateProbe", 10);
  Spawn<LateProbe>("L");
  Spawn<TraceProbe>("N1");
  Spawn<EarlyProbe>("E");
  Spawn<TraceProbe>("N2");
  Frame();
  std::vector<std::string> updates;
  for (const std::string& entry : Trace()) {
    if (entry.ends_with(".Update")) updates.push_back(entry);
  }
  EXPECT_THAT(updates, ElementsAre("E.Update", "N1.Update", "N2.Update", "L.Update"));
}

TEST_F(LifecycleTest, ClassesWithoutAnEntryPointAreNotCalledForIt) {
  Spawn<UpdateOnly>();
  EXPECT_EQ(engine().frameLists().size(FrameList::Update), 0u) << "joins at the first frame";
  Frame();
  EXPECT_EQ(engine().frameLists().size(FrameList::Update), 1u);
  EXPECT_EQ(engine().frameLists().size(FrameList::LateUpdate), 0u);
  EXPECT_EQ(engine().frameLists().size(FrameList::FixedUpdate), 0u);
}

TEST_F(LifecycleTest, QuitDeliversOnApplicationQuit) {
  struct Quitter : MonoBehaviour {
    void OnApplicationQuit() override { Trace().push_back("quit"); }
  };
  Spawn<Quitter>();
  engine().Quit();
  EXPECT_THAT(Trace(), ElementsAre("quit"));
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(LifecycleTest, QuitThenDestroysEveryObjectThePersistentOnesToo) {
  struct Quitter : MonoBehaviour {
    void OnApplicationQuit() override { Trace().push_back(name() + ".OnApplicationQuit"); }
  };
  Ref<TraceProbe> kept = Spawn<TraceProbe>("Kept");
  Object::DontDestroyOnLoad(&kept->gameObject());
  kept->gameObject().AddComponent<Quitter>();
  Ref<TraceProbe> child = Spawn<TraceProbe>("Child", &kept->transform());
  Ref<TraceProbe> other = Spawn<TraceProbe>("Other");
  Frame();
  Trace().clear();
  engine().Quit();
  EXPECT_THAT(Trace(), ElementsAre("Kept.OnApplicationQuit", "Kept.OnDisable", "Child.OnDisable",
                                   "Kept.OnDestroy", "Child.OnDestroy", "Other.OnDisable", "Other.OnDestroy"));
  EXPECT_FALSE(kept || child || other);
}

// Quits from its Awake; notes whether its own memory went away before Awake returned.
class AwakeQuitter : public TraceProbe {
 public:
  static inline bool freed = false;
  static inline bool freedDuringAwake = false;
  ~AwakeQuitter() override { freed = true; }
  void Awake() override {
    Note("Awake");
    Application::Quit();
    freedDuringAwake = freed;
  }
  void OnApplicationQuit() override { Note("OnApplicationQuit"); }
};

TEST_F(LifecycleTest, QuitInAwakeDuringASceneLoadOutsideAFrameEndsTheRunAfterTheLoad) {
  AwakeQuitter::freed = AwakeQuitter::freedDuringAwake = false;
  Ref<TraceProbe> quitter;
  Ref<TraceProbe> other;
  LoadScene(1, [&] {
    Ref<GameObject> object = GameObject::Create("Q");
    quitter = object->AddComponent<AwakeQuitter>();
    other = GameObject::Create("Other")->AddComponent<TraceProbe>();
  });
  EXPECT_FALSE(AwakeQuitter::freedDuringAwake);
  EXPECT_THAT(Trace(), ElementsAre("Q.Awake", "Q.OnEnable", "Other.Awake", "Other.OnEnable",
                                   "Q.OnApplicationQuit", "Q.OnDisable", "Q.OnDestroy", "Other.OnDisable",
                                   "Other.OnDestroy"));
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_FALSE(quitter || other);
  const int frames = Time::frameCount();
  Trace().clear();
  Frame();
  EXPECT_EQ(Time::frameCount(), frames) << "the run has ended";
  EXPECT_TRUE(Trace().empty());
}

TEST_F(LifecycleTest, QuitInTheAwakeOfAnAddComponentOutsideAFrameEndsTheRunWhenItReturns) {
  AwakeQuitter::freed = AwakeQuitter::freedDuringAwake = false;
  Ref<TraceProbe> first = Spawn<TraceProbe>("A");
  Frame();
  Trace().clear();
  Ref<AwakeQuitter> quitter = first->gameObject().AddComponent<AwakeQuitter>();
  EXPECT_FALSE(AwakeQuitter::freedDuringAwake);
  EXPECT_TRUE(AwakeQuitter::freed) << "freed once AddComponent returned";
  EXPECT_THAT(Trace(), ElementsAre("A.Awake", "A.OnEnable", "A.OnApplicationQuit", "A.OnDisable", "A.OnDisable",
                                   "A.OnDestroy", "A.OnDestroy"));
  EXPECT_FALSE(quitter || first);
  const int frames = Time::frameCount();
  Frame();
  EXPECT_EQ(Time::frameCount(), frames) << "the run has ended";
}

}  // namespace
}  // namespace vg::test
