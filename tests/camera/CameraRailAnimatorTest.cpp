#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/rails/CameraRailAnimator.h"
#include "camera/rails/CameraRailDelay.h"
#include "camera/rails/CameraRailDelayList.h"
#include "camera/rails/CameraRailEvent.h"
#include "camera/rails/CameraRailEventList.h"
#include "camera/rails/CameraRailFov.h"
#include "camera/rails/CameraRailFovList.h"
#include "camera/rails/CameraRailSpeed.h"
#include "camera/rails/CameraRailSpeedList.h"
#include "platform/render/Camera.h"
#include "support/GameTest.h"
#include "support/RunTraceRecorder.h"
#include "support/camera/RailKeys.h"
#include "support/camera/RailRig.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Every event of one animator, in the order raised: "started", "point", "point 0", "list Mark", ...
class AnimatorEventLog {
 public:
  explicit AnimatorEventLog(CameraRailAnimator& animator) {
    const auto line = [this](const char* text) { return [this, text] { lines.emplace_back(text); }; };
    animator.Started.Add(line("started"));
    animator.Paused.Add(line("paused"));
    animator.Stopped.Add(line("stopped"));
    animator.Finished.Add(line("finished"));
    animator.Looped.Add(line("looped"));
    animator.Bounced.Add(line("bounced"));
    animator.ControlPointPassed.Add(line("point"));
    animator.ControlPointPassedIndex.Add([this](int i) { lines.push_back(fmt::format("point {}", i)); });
    animator.ListEventReached.Add([this](const std::string& name) { lines.push_back("list " + name); });
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const std::string& l : lines) n += l == line ? 1 : 0;
    return n;
  }

  std::vector<std::string> lines;
};

class CameraRailAnimatorTest : public GameTest {
 protected:
  static constexpr float kStep = 0.1f;

  // A straight rail of 10 units along x from `origin`.
  static Ref<CameraRailPath> Straight(const std::string& name = "Rail", Vector3 origin = Vector3::zero()) {
    return RailRig::Rail({{origin}, {origin + Vector3(10, 0, 0)}}, false, name);
  }
  // The animator on the rail's object, set up before it wakes, as a scene file sets its fields.
  static Ref<CameraRailAnimator> Animate(CameraRailPath& rail, const Ref<Transform>& object,
                                         const std::function<void(CameraRailAnimator&)>& set = {}) {
    GameObject& holder = rail.gameObject();
    holder.SetActive(false);
    Ref<CameraRailAnimator> animator = holder.AddComponent<CameraRailAnimator>();
    animator->animatedObject = object;
    if (set) set(*animator);
    holder.SetActive(true);
    return animator;
  }
  static Ref<Transform> Rider(const std::string& name = "Rider") {
    return Ref<Transform>(&GameObject::Create(name)->transform());
  }
  // Runs frames until the animator's percentage reaches `at`; the frame count, or -1 past `limit`.
  int FramesUntil(const CameraRailAnimator& animator, float at, int limit = 400) {
    for (int i = 1; i <= limit; ++i) {
      Frame(kStep);
      if (animator.percentage >= at) return i;
    }
    return -1;
  }
  static void ListEvent(CameraRailPath& rail, float p, const std::string& name) {
    KeyAt<CameraRailEvent>(*rail.eventList(), p, [&](CameraRailEvent& k) { k.eventName = name; });
  }
  static void Delay(CameraRailPath& rail, float p, float seconds) {
    KeyAt<CameraRailDelay>(*rail.delayList(), p, [&](CameraRailDelay& k) { k.delayTime = seconds; });
  }
};

TEST_F(CameraRailAnimatorTest, OncePlaysTheRailAtItsSpeedAndFinishesOnTheFrameAfterTheEnd) {
  Ref<CameraRailPath> rail = Straight();
  Ref<Transform> rider = Rider();
  Ref<CameraRailAnimator> animator = Animate(*rail, rider, [](CameraRailAnimator& a) { a.speed = 2.0f; });
  AnimatorEventLog events(*animator);

  Frame(kStep);
  EXPECT_THAT(events.lines, ElementsAre("started"));
  Frame(kStep);
  EXPECT_THAT(events.lines, ElementsAre("started", "point", "point 0"));
  EXPECT_TRUE(animator->IsPlaying());
  EXPECT_NEAR(animator->GetDuration(), 5.0f, 0.05f);
  EXPECT_FALSE(animator->UsesCamera());

  const int reached = FramesUntil(*animator, 1.0f);
  ASSERT_GT(reached, 0);
  EXPECT_NEAR((reached + 1) * kStep, 5.0f, 0.15f);
  EXPECT_EQ(events.Count("finished"), 0);
  Frame(kStep);
  EXPECT_EQ(events.Count("finished"), 1);
  EXPECT_EQ(events.Count("point 1"), 1);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(rider->position(), Vector3(10, 0, 0));

  Frames(10, kStep);
  EXPECT_EQ(events.Count("finished"), 1);
  EXPECT_EQ(animator->GetPercentage(), 1.0f);
  EXPECT_EQ(rider->position(), Vector3(10, 0, 0));
  EXPECT_EQ(log().Count(LogLevel::Error), 0) << Errors();
}

TEST_F(CameraRailAnimatorTest, EachModeAdvancesTurnsAndEndsAsItShould) {
  struct Case {
    const char* name;
    int mode;
    float from;
    float d;
    float direction = 1.0f;
    float percentage;
    float previous;
    std::vector<std::string> events = {};
    std::vector<std::string> nextFrameEvents = {};
    bool playing = true;
    bool reversed = false;
    float directionAfter = 1.0f;
  };
  using M = CameraRailAnimator::AnimationMode;
  const Case cases[] = {
      {.name = "once", .mode = M::kOnce, .from = 0.5f, .d = 0.05f, .percentage = 0.55f, .previous = 0.5f},
      {.name = "once at the end", .mode = M::kOnce, .from = 1.0f, .d = 0.05f, .percentage = 1.0f,
       .previous = 1.0f, .events = {"finished"}, .playing = false},
      {.name = "loop across the end", .mode = M::kLoop, .from = 0.98f, .d = 0.05f, .percentage = 0.03f,
       .previous = 0.0f, .events = {"looped"}, .nextFrameEvents = {"point", "point 0"}},
      {.name = "once in reverse", .mode = M::kOnceReversed, .from = 0.5f, .d = 0.05f, .percentage = 0.45f,
       .previous = 0.5f, .reversed = true},
      {.name = "once in reverse at the start", .mode = M::kOnceReversed, .from = 0.0f, .d = 0.05f,
       .percentage = 0.0f, .previous = 0.0f, .events = {"finished"}, .playing = false, .reversed = true},
      {.name = "loop in reverse across the start", .mode = M::kLoopReversed, .from = 0.02f, .d = 0.05f,
       .percentage = 0.97f, .previous = 1.0f, .events = {"looped"}, .nextFrameEvents = {"point", "point 1"},
       .reversed = true},
      {.name = "ping-pong at the end", .mode = M::kPingPong, .from = 0.99f, .d = 0.02f, .percentage = 0.98f,
       .previous = 1.0f, .events = {"bounced"}, .reversed = true, .directionAfter = -1.0f},
      {.name = "ping-pong back at the start", .mode = M::kPingPong, .from = 0.01f, .d = 0.02f,
       .direction = -1.0f, .percentage = 0.02f, .previous = 0.0f, .events = {"bounced"}},
      {.name = "still", .mode = M::kStill, .from = 0.5f, .d = 0.05f, .percentage = 0.55f, .previous = 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<CameraRailPath> rail = Straight();
    Ref<Transform> rider = Rider();
    rider->SetPosition(Vector3(0, 5, 0));
    Ref<CameraRailAnimator> animator = Animate(*rail, rider, [&](CameraRailAnimator& a) {
      a.playOnStart = false;
      a.animationMode = c.mode;
      a.pingPongDirection = c.direction;
      // The speed that covers d of the rail in one frame; the still mode keeps its duration instead.
      a.speed = rail->totalArcLength() * c.d / kStep;
      a.SetDuration(kStep / c.d);
    });
    Frame(kStep);
    animator->percentage = c.from;
    animator->Play();
    AnimatorEventLog events(*animator);
    Frame(kStep);
    EXPECT_NEAR(animator->GetPercentage(), c.percentage, 1e-4f);
    EXPECT_NEAR(animator->previousPercentage, c.previous, 1e-4f);
    EXPECT_EQ(events.lines, c.events);
    EXPECT_EQ(animator->IsPlaying(), c.playing);
    EXPECT_EQ(animator->IsReversed(), c.reversed);
    EXPECT_EQ(animator->pingPongDirection, c.directionAfter);
    if (c.mode == M::kStill) {
      EXPECT_EQ(rider->position(), Vector3(0, 5, 0));
    } else {
      EXPECT_EQ(rider->position(), rail->GetPathPosition(c.from, false));
    }
    events.lines.clear();
    Frame(kStep);
    if (!c.nextFrameEvents.empty()) {
      EXPECT_EQ(events.lines, c.nextFrameEvents);
    }
    GameObject::DestroyImmediate(&rail->gameObject());
    GameObject::DestroyImmediate(&rider->gameObject());
  }
}

TEST_F(CameraRailAnimatorTest, ADelayHoldsThePlaceAndAZeroPausePausesUntilPlayed) {
  Ref<CameraRailPath> rail = Straight();
  Delay(*rail, 0.3f, 2.0f);
  Delay(*rail, 0.6f, 0.0f);
  Ref<Transform> rider = Rider();
  Ref<CameraRailAnimator> animator = Animate(*rail, rider, [](CameraRailAnimator& a) { a.speed = 2.0f; });
  AnimatorEventLog events(*animator);
  int delays = 0;
  rail->delayList()->DelayReached.Add([&delays](float) { ++delays; });

  while (delays == 0 && animator->GetPercentage() < 1.0f) Frame(kStep);
  ASSERT_EQ(delays, 1);
  EXPECT_GT(animator->delayTimer, 0.0f);
  const float held = animator->GetPercentage();
  const Vector3 place = rider->position();
  // The frame that reached the key counted the first 0.1 s down: 19 more hold, the 20th moves on.
  Frames(19, kStep);
  EXPECT_EQ(animator->GetPercentage(), held);
  EXPECT_EQ(rider->position(), place);
  EXPECT_EQ(delays, 1);
  Frame(kStep);
  EXPECT_GT(animator->GetPercentage(), held);

  while (animator->IsPlaying()) Frame(kStep);
  EXPECT_EQ(delays, 2);
  EXPECT_EQ(events.Count("paused"), 1);
  const float paused = animator->GetPercentage();
  EXPECT_LT(paused, 0.7f);
  Frames(5, kStep);
  EXPECT_EQ(animator->GetPercentage(), paused);

  animator->Play();
  Frames(3, kStep);
  EXPECT_GT(animator->GetPercentage(), paused);
  EXPECT_EQ(events.Count("started"), 1);
  EXPECT_EQ(events.Count("paused"), 1);
}

// Paused by a zero pause within one step of the end, the animator stays short of it: nothing hands over
// until it is played again.
TEST_F(CameraRailAnimatorTest, AZeroPauseNearTheEndHoldsThereAndHandsOverOnlyAfterAPlay) {
  // Handles a third of the way along, so that the keys' parameter runs with the percentage.
  Ref<CameraRailPath> first =
      RailRig::Rail({{{0, 0, 0}, {10.0f / 3, 0, 0}}, {{10, 0, 0}, {10.0f / 3, 0, 0}}}, false, "First");
  Ref<CameraRailPath> second = Straight("Second", Vector3(0, 0, 5));
  ASSERT_NEAR(first->PercentageToParameter(0.96f), 0.96f, 0.005f);
  Delay(*first, 0.98f, 0.0f);
  // 0.03 of the rail a frame.
  Ref<CameraRailAnimator> a = Animate(*first, Rider("First rider"), [](CameraRailAnimator& x) {
    x.playOnStart = false;
    x.speed = 3.0f;
  });
  Ref<CameraRailAnimator> b = Animate(*second, Rider("Second rider"));
  first->SetNextPath(second);
  AnimatorEventLog events(*a);
  Frame(kStep);
  a->Seek(0.96f);
  a->Play();

  Frames(2, kStep);
  EXPECT_THAT(events.lines, ElementsAre("paused"));
  const float paused = a->GetPercentage();
  EXPECT_LT(paused, 1.0f);
  Frames(5, kStep);
  EXPECT_EQ(a->GetPercentage(), paused);
  EXPECT_FALSE(b->IsPlaying());
  EXPECT_EQ(events.Count("stopped"), 0);

  a->Play();
  Frames(3, kStep);
  EXPECT_THAT(events.lines, ElementsAre("paused", "point", "point 1", "finished", "stopped"));
  EXPECT_TRUE(b->IsPlaying());
}

// The place a zero pause was reached at has been passed: a control point there fires before the pause
// holds, and again neither lost nor repeated when played on.
TEST_F(CameraRailAnimatorTest, AZeroPauseOnAControlPointStillPassesThePoint) {
  const Vector3 third(5.0f / 3, 0, 0);
  Ref<CameraRailPath> rail = RailRig::Rail({{{0, 0, 0}, third}, {{5, 0, 0}, third}, {{10, 0, 0}, third}});
  ASSERT_NEAR(rail->GetControlPoint(1)->percentage, 0.5f, 1e-4f);
  Delay(*rail, 0.5f, 0.0f);
  Ref<CameraRailAnimator> animator = Animate(*rail, Rider(), [](CameraRailAnimator& a) { a.speed = 4.0f; });
  AnimatorEventLog events(*animator);

  while (events.Count("paused") == 0 && Time::frameCount() < 100) Frame(kStep);
  ASSERT_EQ(events.Count("paused"), 1);
  EXPECT_EQ(events.Count("point 1"), 1);
  animator->Play();
  Frames(5, kStep);
  EXPECT_EQ(events.Count("point 1"), 1);
  EXPECT_GT(animator->GetPercentage(), 0.6f);
}

TEST_F(CameraRailAnimatorTest, AStopDuringADelayDropsTheDelay) {
  Ref<CameraRailPath> rail = Straight();
  Delay(*rail, 0.3f, 2.0f);
  Ref<CameraRailAnimator> animator = Animate(*rail, Rider(), [](CameraRailAnimator& a) { a.speed = 2.0f; });
  AnimatorEventLog events(*animator);
  while (animator->delayTimer <= 0.0f && Time::frameCount() < 100) Frame(kStep);
  ASSERT_GT(animator->delayTimer, 1.0f);

  animator->Stop();
  EXPECT_EQ(animator->delayTimer, 0.0f);
  animator->Play();
  Frames(2, kStep);
  EXPECT_GT(animator->GetPercentage(), 0.0f);
  EXPECT_EQ(events.Count("started"), 2);
}

// Whatever stops the animator while a frame step runs ends that step: it stays at the start, passes no
// further points and starts over when played again.
TEST_F(CameraRailAnimatorTest, AStopFromAHandlerEndsTheFrameStepAtTheStart) {
  struct Case {
    const char* name;
    bool fromPoint;  // else from the list event
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {.name = "a list event's handler",
       .fromPoint = false,
       .events = {"point", "point 0", "list Mark", "stopped"}},
      {.name = "a control point's handler", .fromPoint = true, .events = {"point", "point 0", "stopped"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<CameraRailPath> rail = Straight();
    ListEvent(*rail, 0.3f, "Mark");
    Ref<Transform> rider = Rider();
    Ref<CameraRailAnimator> animator = Animate(*rail, rider, [](CameraRailAnimator& a) { a.speed = 2.0f; });
    Frame(kStep);
    AnimatorEventLog events(*animator);
    bool stopped = false;
    const auto stopOnce = [&] {
      if (stopped) return;
      stopped = true;
      animator->Stop();
    };
    if (c.fromPoint) {
      animator->ControlPointPassedIndex.Add([&](int) { stopOnce(); });
    } else {
      animator->ListEventReached.Add([&](const std::string&) { stopOnce(); });
    }

    while (!stopped && Time::frameCount() < 100) Frame(kStep);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(events.lines, c.events);
    EXPECT_EQ(animator->GetPercentage(), 0.0f);
    EXPECT_FALSE(animator->IsPlaying());
    animator->Play();
    EXPECT_EQ(events.Count("started"), 1);
    GameObject::DestroyImmediate(&rail->gameObject());
    GameObject::DestroyImmediate(&rider->gameObject());
  }
}

TEST_F(CameraRailAnimatorTest, SeekPlacesTheObjectAtOnceAndCountsAPendingDelayDown) {
  Ref<CameraRailPath> rail = Straight();
  ListEvent(*rail, 0.9f, "Late");
  Ref<Transform> rider = Rider();
  Ref<CameraRailAnimator> animator =
      Animate(*rail, rider, [](CameraRailAnimator& a) { a.playOnStart = false; });
  AnimatorEventLog events(*animator);
  Frame(kStep);

  animator->Seek(1.5f);
  EXPECT_EQ(animator->GetPercentage(), 1.0f);
  EXPECT_EQ(rider->position(), Vector3(10, 0, 0));
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_THAT(events.lines, IsEmpty());

  animator->delayTimer = 1.0f;
  animator->Seek(0.25f);
  EXPECT_FLOAT_EQ(animator->delayTimer, 1.0f - kStep);
  EXPECT_EQ(animator->GetPercentage(), 0.25f);
  EXPECT_EQ(rider->position(), rail->GetPathPosition(0.25f, false));
  EXPECT_THAT(events.lines, IsEmpty());
}

// A seek raises nothing of its own, but the keys it passes act: a zero pause pauses for good.
TEST_F(CameraRailAnimatorTest, ASeekAcrossAZeroPauseLeavesThePausedAnimatorPaused) {
  Ref<CameraRailPath> rail = Straight();
  Delay(*rail, 0.55f, 0.0f);
  Ref<CameraRailAnimator> animator = Animate(*rail, Rider(), [](CameraRailAnimator& a) {
    a.playOnStart = false;
    a.speed = 1.0f;
  });
  AnimatorEventLog events(*animator);
  Frame(kStep);
  animator->Seek(0.5f);
  animator->Play();
  Frame(kStep);

  animator->Seek(0.6f);
  EXPECT_THAT(events.lines, ElementsAre("paused"));
  EXPECT_FALSE(animator->IsPlaying());
  Frames(3, kStep);
  EXPECT_EQ(animator->GetPercentage(), 0.6f);
}

TEST_F(CameraRailAnimatorTest, AFinishedRailHandsOverToTheNextRailsAnimator) {
  Ref<CameraRailPath> first = Straight("First");
  Ref<CameraRailPath> second = Straight("Second", Vector3(0, 0, 5));
  Ref<Transform> firstRider = Rider("First rider");
  Ref<Transform> secondRider = Rider("Second rider");
  Ref<CameraRailAnimator> a = Animate(*first, firstRider, [](CameraRailAnimator& x) { x.speed = 20.0f; });
  Ref<CameraRailAnimator> b = Animate(*second, secondRider, [](CameraRailAnimator& x) { x.speed = 20.0f; });
  first->SetNextPath(second);
  ASSERT_FALSE(b->playOnStart);
  AnimatorEventLog aEvents(*a);
  AnimatorEventLog bEvents(*b);
  RunTraceRecorder trace;

  while (aEvents.Count("finished") == 0 && Time::frameCount() < 100) Frame(kStep);
  EXPECT_FALSE(b->IsPlaying());
  EXPECT_THAT(bEvents.lines, IsEmpty());
  Frame(kStep);
  EXPECT_EQ(aEvents.Count("stopped"), 1);
  EXPECT_EQ(a->GetPercentage(), 0.0f);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_TRUE(b->IsPlaying());
  ASSERT_FALSE(bEvents.lines.empty());
  EXPECT_EQ(bEvents.lines.front(), "started");
  Frames(2, kStep);
  EXPECT_GT(secondRider->position().x, 0.0f);
  EXPECT_NEAR(secondRider->position().z, 5.0f, 1e-5f);
  EXPECT_EQ(aEvents.Count("stopped"), 1);

  const std::vector<std::string> notes = trace.NotesOf(CameraRailAnimator::kTraceKind);
  EXPECT_THAT(notes, ::testing::Contains("rail: First finished"));
  EXPECT_THAT(notes, ::testing::Contains("rail: First hands over to Second"));
  EXPECT_THAT(notes, ::testing::Contains("rail: Second started"));
}

TEST_F(CameraRailAnimatorTest, ANextRailWithoutAnAnimatorIsOneErrorAndAStop) {
  Ref<CameraRailPath> first = Straight("First");
  Ref<CameraRailPath> second = Straight("Second");
  Ref<CameraRailAnimator> a = Animate(*first, Rider(), [](CameraRailAnimator& x) { x.speed = 20.0f; });
  first->SetNextPath(second);
  AnimatorEventLog events(*a);

  Frames(30, kStep);
  EXPECT_EQ(log().Count(LogLevel::Error, "has no rail animator"), 1) << Errors();
  EXPECT_EQ(events.Count("finished"), 1);
  EXPECT_EQ(events.Count("stopped"), 1);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_EQ(a->GetPercentage(), 0.0f);
}

// Only the next animator's own frame step reports its missing object: once, with one stop.
TEST_F(CameraRailAnimatorTest, ANextAnimatorWithoutAnObjectIsOneErrorAndOneStop) {
  Ref<CameraRailPath> first = Straight("First");
  Ref<CameraRailPath> second = Straight("Second");
  Ref<CameraRailAnimator> a = Animate(*first, Rider(), [](CameraRailAnimator& x) { x.speed = 20.0f; });
  Ref<CameraRailAnimator> b = Animate(*second, {});
  first->SetNextPath(second);
  AnimatorEventLog aEvents(*a);
  AnimatorEventLog bEvents(*b);

  Frames(30, kStep);
  EXPECT_EQ(aEvents.Count("stopped"), 1);
  EXPECT_EQ(log().Count(LogLevel::Error, "Second has no animated object"), 1) << Errors();
  EXPECT_THAT(bEvents.lines, ElementsAre("started", "stopped"));
  EXPECT_FALSE(b->IsPlaying());
}

TEST_F(CameraRailAnimatorTest, ACameraIsPlacedInLateUpdateAndAnyOtherObjectInUpdate) {
  for (const bool withCamera : {true, false}) {
    SCOPED_TRACE(withCamera ? "a child camera" : "no camera");
    Ref<Transform> rider = Rider();
    // Elsewhere in the scene when it is not the rider's, so that the scene has a camera either way.
    Ref<Camera> lens = Spawn<Camera>("Lens", withCamera ? rider : Ref<Transform>());
    Ref<CameraRailPath> rail = Straight();
    Ref<CameraRailAnimator> animator =
        Animate(*rail, rider, [](CameraRailAnimator& a) { a.playOnStart = false; });
    EXPECT_EQ(animator->UsesCamera(), withCamera);
    animator->Seek(0.5f);
    animator->Play();
    const Vector3 away(0, 9, 0);

    rider->SetPosition(away);
    animator->Update();
    EXPECT_EQ(!(rider->position() == away), !withCamera);
    rider->SetPosition(away);
    animator->LateUpdate();
    EXPECT_EQ(!(rider->position() == away), withCamera);
    GameObject::DestroyImmediate(&lens->gameObject());
    GameObject::DestroyImmediate(&rail->gameObject());
    GameObject::DestroyImmediate(&rider->gameObject());
  }
}

TEST_F(CameraRailAnimatorTest, TheFieldOfViewKeysSetTheCamerasViewOrItsSize) {
  for (const bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    Ref<Transform> rider = Rider();
    Ref<Camera> lens = Spawn<Camera>("Lens", rider);
    lens->SetOrthographic(orthographic);
    Ref<CameraRailPath> rail = Straight();
    CameraRailFovList& fov = *rail->fovList();
    fov.fovEnabled = true;
    fov.interpolation = CameraRailFovList::CameraRailInterpolation::Linear;
    for (const float p : {0.0f, 1.0f}) {
      KeyAt<CameraRailFov>(fov, p, [p](CameraRailFov& k) {
        k.fieldOfView = 60.0f - 20.0f * p;
        k.orthographicSize = 4.0f + 4.0f * p;
      });
    }
    Ref<CameraRailAnimator> animator = Animate(*rail, rider, [](CameraRailAnimator& a) { a.playOnStart = false; });
    animator->Seek(0.5f);
    const float u = rail->PercentageToParameter(0.5f);
    if (orthographic) {
      EXPECT_NEAR(lens->orthographicSize(), 4.0f + 4.0f * u, 1e-4f);
      EXPECT_EQ(lens->fieldOfView(), 60.0f);
    } else {
      EXPECT_NEAR(lens->fieldOfView(), 60.0f - 20.0f * u, 1e-4f);
      EXPECT_NEAR(lens->fieldOfView(), 49.9f, 0.3f);
      EXPECT_EQ(lens->orthographicSize(), 5.0f);
    }
    GameObject::DestroyImmediate(&rail->gameObject());
    GameObject::DestroyImmediate(&rider->gameObject());
  }
}

TEST_F(CameraRailAnimatorTest, ASceneWithoutCamerasWarnsAndPlaysAsWithoutOne) {
  Ref<Transform> rider = Rider();
  Ref<CameraRailAnimator> animator = Animate(*Straight(), rider);
  Frame(kStep);
  EXPECT_EQ(log().Count(LogLevel::Warning, "has no camera"), 1);
  EXPECT_FALSE(animator->isCamera);
  Frames(3, kStep);
  EXPECT_TRUE(animator->IsPlaying());
  EXPECT_GT(rider->position().x, 0.0f);
  EXPECT_EQ(log().Count(LogLevel::Warning, "has no camera"), 1);
}

// A scene wakes its objects in order: a rail listed before its camera wakes while no camera is enabled.
TEST_F(CameraRailAnimatorTest, ARailListedBeforeItsCameraDoesNotWarn) {
  Ref<GameObject> scene = GameObject::Create("Scene");
  scene->SetActive(false);
  Ref<CameraRailPath> rail = Straight();
  rail->transform().SetParent(Ref<Transform>(&scene->transform()));
  Ref<Transform> rider = Rider();
  rider->SetParent(Ref<Transform>(&scene->transform()));
  Spawn<Camera>("Lens", rider);
  Ref<CameraRailAnimator> animator = rail->gameObject().AddComponent<CameraRailAnimator>();
  animator->animatedObject = rider;
  scene->SetActive(true);

  Frames(3, kStep);
  EXPECT_EQ(log().Count(LogLevel::Warning, "has no camera"), 0);
  EXPECT_TRUE(animator->UsesCamera());
  EXPECT_GT(rider->position().x, 0.0f);
}

TEST_F(CameraRailAnimatorTest, AMissingAnimatedObjectIsOneErrorAndOneStopPerPlay) {
  Ref<CameraRailAnimator> animator = Animate(*Straight("EmptyRail"), {});
  AnimatorEventLog events(*animator);
  Frames(5, kStep);
  EXPECT_EQ(log().Count(LogLevel::Error, "EmptyRail has no animated object"), 1) << Errors();
  EXPECT_THAT(events.lines, ElementsAre("started", "stopped"));
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(animator->GetPercentage(), 0.0f);

  // Stopped at the start, so playing again starts over.
  animator->Play();
  Frames(5, kStep);
  EXPECT_EQ(log().Count(LogLevel::Error, "has no animated object"), 2);
  EXPECT_THAT(events.lines, ElementsAre("started", "stopped", "started", "stopped"));
  EXPECT_EQ(animator->GetPercentage(), 0.0f);
}

// However often the animator is switched off and on, and whenever the rail makes its lists, a list event
// reaches ListEventReached once and a zero pause pauses once.
TEST_F(CameraRailAnimatorTest, ListKeysActOnceAfterAnyNumberOfEnables) {
  struct Case {
    const char* name;
    int cycles;
    bool railAfterAnimator;
  };
  const Case cases[] = {
      {.name = "enabled once", .cycles = 0, .railAfterAnimator = false},
      {.name = "three disable and enable cycles", .cycles = 3, .railAfterAnimator = false},
      {.name = "the rail's lists made after the animator's enable", .cycles = 1, .railAfterAnimator = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<GameObject> holder = GameObject::Create("Rail");
    holder->SetActive(false);
    Ref<CameraRailAnimator> animator;
    if (c.railAfterAnimator) animator = holder->AddComponent<CameraRailAnimator>();
    Ref<CameraRailPath> rail = holder->AddComponent<CameraRailPath>();
    if (!c.railAfterAnimator) animator = holder->AddComponent<CameraRailAnimator>();
    rail->initialised = true;
    Ref<Transform> rider = Rider();
    animator->animatedObject = rider;
    animator->speed = 5.0f;
    holder->SetActive(true);
    for (const Vector3 at : {Vector3(0, 0, 0), Vector3(10, 0, 0)}) {
      rail->controlPoints.push_back(RailRig::LoosePoint(*rail, at));
    }
    rail->RecalculateStoredValues();
    ListEvent(*rail, 0.4f, "Mark");
    Delay(*rail, 0.7f, 0.0f);
    for (int i = 0; i < c.cycles; ++i) {
      animator->SetEnabled(false);
      animator->SetEnabled(true);
    }
    AnimatorEventLog events(*animator);

    Frames(60, kStep);
    EXPECT_EQ(events.Count("list Mark"), 1);
    EXPECT_EQ(events.Count("paused"), 1);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_GT(animator->GetPercentage(), 0.6f);
    GameObject::DestroyImmediate(holder.get());
    GameObject::DestroyImmediate(&rider->gameObject());
  }
}

TEST_F(CameraRailAnimatorTest, SpeedKeysOverrideTheSpeedAndTheSettersWarnButStore) {
  Ref<CameraRailPath> rail = Straight();
  Ref<CameraRailAnimator> animator = Animate(*rail, Rider());
  animator->SetSpeed(0.0f);
  EXPECT_EQ(animator->GetSpeed(), animator->minimumSpeed);
  animator->SetSpeed(4.0f);
  EXPECT_EQ(log().Count(LogLevel::Warning, "speed keys"), 0);

  KeyAt<CameraRailSpeed>(*rail->speedList(), 0.0f, [](CameraRailSpeed& k) { k.SetSpeed(5.0f); });
  Frame(kStep);
  EXPECT_NEAR(animator->GetDuration(), rail->totalArcLength() / 5.0f, 1e-4f);
  EXPECT_NEAR(animator->GetElapsedTime(), animator->GetPercentage() * animator->GetDuration(), 1e-6f);
  animator->SetSpeed(3.0f);
  EXPECT_EQ(log().Count(LogLevel::Warning, "speed keys"), 1);
  EXPECT_EQ(animator->GetSpeed(), 3.0f);

  animator->SetDuration(-1.0f);
  EXPECT_EQ(log().Count(LogLevel::Warning, "follows from the speed"), 1);
  EXPECT_EQ(animator->GetDuration(), 0.0f);
  animator->animationMode = CameraRailAnimator::kStill;
  animator->SetDuration(7.0f);
  EXPECT_EQ(log().Count(LogLevel::Warning, "follows from the speed"), 1);
  EXPECT_EQ(animator->GetDuration(), 7.0f);

  animator->SetUnnormalisedTiming(true);
  EXPECT_FALSE(rail->normalised());
  animator->SetUnnormalisedTiming(false);
  EXPECT_FALSE(animator->GetUnnormalisedTiming());
  EXPECT_FALSE(rail->normalised());
}

TEST_F(CameraRailAnimatorTest, APreviewPutsTheObjectBackWhereItWas) {
  Ref<CameraRailPath> rail = Straight();
  Ref<Transform> rider = Rider();
  rider->SetPosition(Vector3(1, 2, 3));
  const Quaternion turned = Quaternion::Euler(0, 90, 0);
  rider->SetRotation(turned);
  Ref<CameraRailAnimator> animator =
      Animate(*rail, rider, [](CameraRailAnimator& a) { a.playOnStart = false; });
  animator->SetPreviewing(true);
  animator->Seek(0.5f);
  EXPECT_EQ(rider->position(), rail->GetPathPosition(0.5f, false));
  animator->SetPreviewing(false);
  EXPECT_FALSE(animator->IsPreviewing());
  EXPECT_EQ(rider->position(), Vector3(1, 2, 3));
  EXPECT_EQ(rider->rotation(), turned);
}

// A still animator set to no duration: a frame without time leaves it in place, the next one ends it.
TEST_F(CameraRailAnimatorTest, NoDurationEndsAtOnceAndNeverLeavesThePercentageNaN) {
  Ref<CameraRailAnimator> animator = Animate(*Straight(), Rider(), [](CameraRailAnimator& a) {
    a.animationMode = CameraRailAnimator::kStill;
    a.SetDuration(0.0f);
  });
  AnimatorEventLog events(*animator);
  Frames(3, 0.0f);
  EXPECT_EQ(animator->GetPercentage(), 0.0f);
  Frame(kStep);
  EXPECT_EQ(animator->GetPercentage(), 1.0f);
  Frame(kStep);
  EXPECT_THAT(events.lines, ElementsAre("started", "finished"));
}

TEST_F(CameraRailAnimatorTest, TheTraceNotesEachEventOnce) {
  Ref<CameraRailPath> rail = Straight("Sweep");
  ListEvent(*rail, 0.5f, "Halfway");
  Delay(*rail, 0.75f, 0.5f);
  Animate(*rail, Rider(), [](CameraRailAnimator& a) {
    a.animationMode = CameraRailAnimator::kLoop;
    a.speed = 10.0f;
  });
  RunTraceRecorder trace;
  // One lap and the start of the next: the event keys are not reached a second time.
  Frames(18, kStep);
  const std::vector<std::string> notes = trace.NotesOf(CameraRailAnimator::kTraceKind);
  for (const char* note : {"rail: Sweep started", "rail: Sweep list event \"Halfway\"", "rail: Sweep waits 0.5 s",
                           "rail: Sweep looped"}) {
    SCOPED_TRACE(note);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), note), 1);
  }
  EXPECT_GE(std::count(notes.begin(), notes.end(), "rail: Sweep passes control point 0"), 1);
}

}  // namespace
}  // namespace vg::test
