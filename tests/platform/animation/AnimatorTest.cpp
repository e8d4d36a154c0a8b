#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

// Binary-fraction frames keep the state's time exact.
constexpr float kFrame = 1.0f / 64.0f;

constexpr const char* kController = R"({
  "parameters": [{"name": "AnimStateParameter", "type": "int"}, {"name": "Lift", "type": "float", "default": 0.5},
                 {"name": "Grounded", "type": "bool", "default": true}, {"name": "Hit", "type": "trigger"}],
  "states": [{"name": "Idle", "length": 1.0, "loop": true},
             {"name": "Attack", "length": 0.6, "events": [{"time": 0.3, "function": "Strike", "int": 2}]},
             {"name": "Walk", "length": 0.5, "loop": true,
              "events": [{"time": 0.0, "function": "Step", "string": "left"},
                         {"time": 0.25, "function": "Step", "string": "right"}]},
             {"name": "Spin", "length": 0.25}],
  "select": {"parameter": "AnimStateParameter",
             "states": [{"value": 0, "state": "Idle"}, {"value": 4, "state": "Attack"}, {"value": 7, "state": "Walk"}]}
})";

// Records the animation events it receives.
class EventLog : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<EventLog>& c) {
    c.Method("Strike", &EventLog::Strike);
    c.Method("Step", &EventLog::Step);
    c.Method("Ping", &EventLog::Ping);
    c.Method("Leave", &EventLog::Leave);
  }
  void Strike(int power) { calls.push_back(fmt::format("Strike {} @{}", power, Time::frameCount())); }
  void Step(std::string foot) { calls.push_back("Step " + foot); }
  void Ping() { calls.push_back("Ping"); }
  // Destroys the object that plays the event.
  void Leave() { Object::Destroy(&gameObject()); }
  std::vector<std::string> calls;
};

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    auto data = AnimatorController::Parse(kController, "test.json", error);
    ASSERT_TRUE(data) << error;
    controller = Object::New<AnimatorController>(std::move(*data));
    events = Spawn<EventLog>("Model");
    animator = events->gameObject().AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
  }

  // Frames until the log has `count` calls; returns how many frames that took (or -1 after `limit`).
  int FramesUntilCalls(std::size_t count, int limit = 200) {
    for (int i = 1; i <= limit; ++i) {
      Frame(kFrame);
      if (events->calls.size() >= count) return i;
    }
    return -1;
  }

  Ref<AnimatorController> controller;
  Ref<EventLog> events;
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, AnIntegerChangeSelectsItsStateAndItsEventFiresOnceInTheFrameThatCrossesIt) {
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  Frame(kFrame);
  animator->SetInteger("AnimStateParameter", 4);
  EXPECT_EQ(animator->GetInteger("AnimStateParameter"), 4) << "reads give back what was just set";
  const int start = Time::frameCount();
  // The change applies in this frame's animation step, which already advances the state by one frame:
  // 0.3 s is crossed in the 20th frame (0.3125 s).
  EXPECT_EQ(FramesUntilCalls(1), 20);
  EXPECT_EQ(events->calls, std::vector<std::string>{fmt::format("Strike 2 @{}", start + 20)});
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Attack"));
  EXPECT_TRUE(info.IsName("Base Layer.Attack"));
  EXPECT_FLOAT_EQ(info.length, 0.6f);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.3125f / 0.6f);
  Frames(100, kFrame);
  EXPECT_EQ(events->calls.size(), 1u) << "a clip that does not loop fires its event once";
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "and stays in its state";
}

TEST_F(AnimatorTest, SpeedAndTimeScaleStretchTheTimeToAnEvent) {
  struct Case {
    float speed, timeScale;
    int frames;
  };
  for (const Case& c :
       {Case{1, 1, 20}, Case{0.5f, 1, 39}, Case{2, 1, 10}, Case{1, 0.5f, 39}, Case{0, 1, -1}}) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", time scale " << c.timeScale);
    events->calls.clear();
    animator->SetInteger("AnimStateParameter", 0);
    Frame(kFrame);
    animator->SetSpeed(c.speed);
    Time::SetTimeScale(c.timeScale);
    animator->SetInteger("AnimStateParameter", 4);
    EXPECT_EQ(FramesUntilCalls(1, 100), c.frames);
  }
}

TEST_F(AnimatorTest, ParametersItDoesNotHaveAreIgnoredAndValuesOutliveDeactivation) {
  animator->SetInteger("Missing", 3);
  EXPECT_EQ(animator->GetInteger("Missing"), 0);
  animator->SetInteger("Lift", 3);  // a float parameter
  EXPECT_FLOAT_EQ(animator->GetFloat("Lift"), 0.5f) << "its default, untouched";
  EXPECT_TRUE(animator->GetBool("Grounded"));
  animator->SetTrigger("Hit");
  EXPECT_EQ(animator->parameterCount(), 4);

  animator->gameObject().SetActive(false);
  animator->SetFloat("Lift", 1.25f);
  animator->SetBool("Grounded", false);
  Frames(3, kFrame);
  animator->gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(animator->GetFloat("Lift"), 1.25f);
  EXPECT_FALSE(animator->GetBool("Grounded"));

  Ref<Animator> bare = Spawn<Animator>("Bare");
  bare->SetInteger("AnimStateParameter", 4);
  bare->Play("Attack");
  Frame(kFrame);
  EXPECT_FALSE(bare->runtimeAnimatorController());
  EXPECT_EQ(bare->GetInteger("AnimStateParameter"), 0);
  EXPECT_EQ(bare->GetCurrentAnimatorStateInfo(0).length, 0.0f);
}

TEST_F(AnimatorTest, ALoopingStateFiresItsEventsOnEveryPassFromItsStart) {
  animator->SetInteger("AnimStateParameter", 7);
  Frames(64, kFrame);  // one second: two passes of 0.5 s, and the start of the third
  EXPECT_EQ(events->calls,
            (std::vector<std::string>{"Step left", "Step right", "Step left", "Step right", "Step left"}));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f);
  animator->SetEnabled(false);
  Frames(64, kFrame);
  EXPECT_EQ(events->calls.size(), 5u) << "a disabled animator holds its state";
}

TEST_F(AnimatorTest, PlayGoesToAStateAtANormalizedTime) {
  animator->Play("Attack", 0, 0.75f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
  Frames(20, kFrame);
  EXPECT_TRUE(events->calls.empty()) << "the event at 0.3 s lay before the start";
  animator->Play("Attack");  // already playing: keeps its time
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  animator->Play("Spin", 0, 1.0f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  animator->Play(Animator::StringToHash("Idle"), 0, 0.0f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  animator->Play("NoSuchState");
  animator->Play("Attack", 2);
  EXPECT_EQ(log().Count(LogLevel::Warning, "NoSuchState"), 1);
  EXPECT_EQ(log().Count(LogLevel::Warning, "layer 2"), 1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).length, 0.0f) << "there is one layer";
}

TEST_F(AnimatorTest, PlayIntoAClipSkipsTheEventsAtThePointItLandsOn) {
  animator->Play("Walk", 0, 0.5f);  // 0.25 s in, on the "right" step
  Frames(16, kFrame);               // to 0.5 s: the next pass starts
  EXPECT_EQ(events->calls, std::vector<std::string>{"Step left"});
  events->calls.clear();
  animator->Play("Walk", 0, 0.0f);  // from the start: its first event fires
  Frame(kFrame);
  EXPECT_EQ(events->calls, std::vector<std::string>{"Step left"});
}

TEST_F(AnimatorTest, ACurveDrivesItsFloatWhileItsStatePlays) {
  std::string error;
  auto data = AnimatorController::Parse(R"({
    "parameters": [{"name": "AnimStateParameter", "type": "int"}, {"name": "Lift", "type": "float", "default": 0.25}],
    "states": [{"name": "Idle", "length": 1.0, "loop": true},
               {"name": "Jump", "length": 1.0, "curves": [{"parameter": "Lift", "keys": [[0, 0], [0.5, 1], [1, 0.5]]}]},
               {"name": "Hover", "length": 0.5, "loop": true, "curves": [{"parameter": "Lift", "keys": [[0, 0], [0.5, 1]]}]}],
    "select": {"parameter": "AnimStateParameter",
               "states": [{"value": 0, "state": "Idle"}, {"value": 9, "state": "Jump"}, {"value": 5, "state": "Hover"}]}
  })",
                                        "jump.json", error);
  ASSERT_TRUE(data) << error;
  animator->SetRuntimeAnimatorController(Object::New<AnimatorController>(std::move(*data)));
  EXPECT_FLOAT_EQ(animator->GetFloat("Lift"), 0.25f) << "a state without the curve gives the default";
  animator->SetFloat("Lift", 3.0f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Lift"), 0.25f) << "the curve's parameter is the controller's";
  EXPECT_EQ(log().Count(LogLevel::Warning, "driven by a curve"), 1);
  animator->SetInteger("AnimStateParameter", 9);
  struct Case {
    int frames;  // more frames of 1/64 s
    float lift;
  };
  // The first frame enters the state and advances it by one frame.
  for (const Case& c : {Case{16, 0.5f}, Case{16, 1.0f}, Case{16, 0.75f}, Case{32, 0.5f}, Case{64, 0.5f}}) {
    Frames(c.frames, kFrame);
    SCOPED_TRACE(testing::Message() << "at " << animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
    EXPECT_FLOAT_EQ(animator->GetFloat("Lift"), c.lift);
  }
  animator->SetInteger("AnimStateParameter", 5);
  Frames(36, kFrame);  // 0.5625 s: 0.0625 s into the second pass
  EXPECT_FLOAT_EQ(animator->GetFloat("Lift"), 0.125f);
  animator->SetInteger("AnimStateParameter", 0);
  Frame(kFrame);
  EXPECT_FLOAT_EQ(animator->GetFloat("Lift"), 0.25f);
  animator->Play("Jump", 0, 0.5f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Lift"), 1.0f) << "a jump into the state applies its curve at once";
}

TEST_F(AnimatorTest, TestsFireEventsByNameWithTheArgumentTheMethodTakes) {
  animator->FireEvent("Strike", 5);
  animator->FireEvent("Step", std::string("left"));
  animator->FireEvent("Ping", 3);  // a method without a parameter ignores the argument
  animator->FireEvent("Strike");   // the int the event does not carry is 0
  ASSERT_EQ(events->calls.size(), 4u);
  EXPECT_EQ(events->calls[0].substr(0, 8), "Strike 5");
  EXPECT_EQ(events->calls[1], "Step left");
  EXPECT_EQ(events->calls[2], "Ping");
  EXPECT_EQ(events->calls[3].substr(0, 8), "Strike 0");
  animator->FireEvent("Nobody");
  EXPECT_EQ(log().Count(LogLevel::Error, "Nobody"), 1);
}

TEST_F(AnimatorTest, AnEventMayDestroyTheAnimatorsObject) {
  AnimatorControllerData data;
  AnimatorState& exit = data.states.emplace_back();
  exit.name = "Exit";
  exit.length = 0.25f;
  exit.loop = true;
  exit.events.resize(2);
  exit.events[0].time = 0.1f, exit.events[0].functionName = "Leave";
  exit.events[1].time = 0.2f, exit.events[1].functionName = "Ping";
  animator->SetRuntimeAnimatorController(Object::New<AnimatorController>(std::move(data)));
  Frames(30, kFrame);
  EXPECT_FALSE(animator);
  EXPECT_FALSE(events);
  EXPECT_EQ(Errors(), "");
}

TEST_F(AnimatorTest, ALongFrameOverAShortLoopFiresABoundedNumberOfPasses) {
  AnimatorControllerData data;
  AnimatorState& blink = data.states.emplace_back();
  blink.name = "Blink";
  blink.length = 0.001f;
  blink.loop = true;
  blink.events.emplace_back().functionName = "Ping";
  animator->SetRuntimeAnimatorController(Object::New<AnimatorController>(std::move(data)));
  Frame(10.0f);  // ten thousand passes
  EXPECT_EQ(events->calls.size(), 65u) << "the first pass and 64 more";
  events->calls.clear();
  Frame(kFrame);
  EXPECT_LE(events->calls.size(), 65u);
}

}  // namespace
}  // namespace vg::test
