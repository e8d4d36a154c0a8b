#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "support/Trace.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

class FrameTest : public TracedEngineTest {};

// Notes every phase of the frame it takes part in.
class PhaseProbe : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PhaseProbe>& c) { c.Method("Delayed", &PhaseProbe::Delayed); }
  void Start() override {
    Trace().push_back("Start");
    Invoke("Delayed", 0.0f);
    StartCoroutine(Frames());
    StartCoroutine(EndOfFrames());
    StartCoroutine(FixedSteps());
  }
  void FixedUpdate() override { Trace().push_back("FixedUpdate"); }
  void Update() override { Trace().push_back("Update"); }
  void LateUpdate() override { Trace().push_back("LateUpdate"); }
  void OnGUI() override { Trace().push_back("OnGUI"); }
  void Delayed() { Trace().push_back("Invoke"); }
  Coroutine Frames() {
    co_await NextFrame{};
    Trace().push_back("yield null");
  }
  Coroutine EndOfFrames() {
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    Trace().push_back("end of frame");
  }
  Coroutine FixedSteps() {
    co_await WaitForFixedUpdate{};
    co_await WaitForFixedUpdate{};
    Trace().push_back("after fixed step");
  }
};

// A module that notes the engine's own phases.
class PhaseModule : public EngineModule {
 public:
  void SampleInput(Engine&) override { Trace().push_back("input"); }
  void FixedStep(Engine&) override { Trace().push_back("physics"); }
  void AdvanceAnimation(Engine&) override { Trace().push_back("animation"); }
  void Render(Engine&) override { Trace().push_back("render"); }
  void EndOfFrame(Engine&) override { Trace().push_back("frame end"); }
};

TEST_F(FrameTest, EveryPhaseRunsInItsPlace) {
  Spawn<PhaseProbe>();
  engine().AddModule(std::make_unique<PhaseModule>());
  Frame();  // Start, and the waits begin
  Trace().clear();
  Frame();
  EXPECT_THAT(Trace(), ElementsAre("input", "FixedUpdate", "physics", "after fixed step", "Update", "Invoke",
                                   "yield null", "animation", "LateUpdate", "render", "OnGUI", "end of frame",
                                   "frame end"));
}

TEST_F(FrameTest, TimeAdvancesScaledAndUnscaled) {
  Time::SetTimeScale(0.5f);
  Frames(10, 0.25f);
  EXPECT_EQ(Time::frameCount(), 10);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::time(), 1.25f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 2.5f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.5f);
  Time::SetTimeScale(-1.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f) << "a negative scale is refused";
  Time::SetMaximumDeltaTime(0.1f);
  Frame(1.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
}

}  // namespace
}  // namespace vg::test
