#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/cutscenes/CaptionFader.h"
#include "platform/ui/UILabel.h"
#include "support/GameTest.h"
#include "support/RunTraceRecorder.h"

namespace vg::test {
namespace {

constexpr float kFrame = 1.0f / 64.0f;

struct FadeStart {
  int atFrame = 0;
  bool fadeIn = true;
  std::optional<std::string> text{};
  float duration = 1.0f;
  float delay = 0.0f;
};

struct Probe {
  int atFrame;
  float alpha;
  std::string text;
  float tolerance = 0.02f;
};

class CaptionFaderTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    label = Spawn<ui::UILabel>("Caption");
    label->SetText("old");
  }

  // Runs the starts and checks the probes frame by frame; the label starts white.
  void Run(const std::vector<FadeStart>& starts, const std::vector<Probe>& probes) {
    int last = 0;
    for (const Probe& probe : probes) last = std::max(last, probe.atFrame);
    for (int frame = 0; frame <= last; ++frame) {
      for (const FadeStart& start : starts) {
        if (start.atFrame == frame) {
          label->StartCoroutine(fader.Fade(label, start.fadeIn, start.text, start.duration, start.delay));
        }
      }
      for (const Probe& probe : probes) {
        if (probe.atFrame != frame) continue;
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        EXPECT_NEAR(label->color().a, probe.alpha, probe.tolerance);
        EXPECT_EQ(label->text(), probe.text);
      }
      Frame(kFrame);
    }
  }

  CaptionFader fader;
  Ref<ui::UILabel> label;
};

TEST_F(CaptionFaderTest, BlendsBetweenClearAndWhiteAndEndsOnTheEndColour) {
  struct Case {
    const char* name;
    std::vector<FadeStart> starts;
    std::vector<Probe> probes;
  };
  const std::vector<Case> cases{
      {.name = "a fade-out keeps its text and ends clear",
       .starts = {{.fadeIn = false}},
       .probes = {{0, 1.0f, "old"}, {32, 0.5f, "old"}, {64, 0.0f, "old"}, {80, 0.0f, "old"}}},
      {.name = "a fade-in turns clear only after its delay, then shows its text",
       .starts = {{.text = "line", .delay = 1.0f}},
       .probes = {{0, 1.0f, "old"},
                  {60, 1.0f, "old"},
                  {66, 0.03f, "line", 0.04f},
                  {97, 0.5f, "line"},
                  {140, 1.0f, "line"}}},
      {.name = "a fade-out started over a fade-in ends last, clear",
       .starts = {{.text = "A"}, {.atFrame = 32, .fadeIn = false}},
       .probes = {{16, 0.25f, "A"}, {80, 0.25f, "A"}, {100, 0.0f, "A"}}},
      {.name = "a fade-in started over a fade-out ends last, white",
       .starts = {{.fadeIn = false}, {.atFrame = 32, .text = "B"}},
       .probes = {{32, 0.0f, "B"}, {80, 0.75f, "B"}, {100, 1.0f, "B"}}},
      {.name = "a duration of 0 sets the end colour at once",
       .starts = {{.fadeIn = false, .duration = 0.0f}, {.atFrame = 2, .text = "C", .duration = 0.0f}},
       .probes = {{1, 0.0f, "old"}, {2, 1.0f, "C"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    label->SetColor(Color::white());
    label->SetText("old");
    Run(c.starts, c.probes);
  }
}

TEST_F(CaptionFaderTest, NotesEachShownTextOnceAndNoFadeOut) {
  RunTraceRecorder trace;
  label->StartCoroutine(fader.Fade(label, true, "first", 1.0f, 0.0f));
  Frames(70, kFrame);
  label->StartCoroutine(fader.Fade(label, false, std::nullopt, 1.0f, 0.0f));
  Frames(70, kFrame);
  EXPECT_THAT(trace.notes(), testing::ElementsAre("caption: first"));
}

}  // namespace
}  // namespace vg::test
