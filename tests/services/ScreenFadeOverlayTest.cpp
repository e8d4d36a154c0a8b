#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/GUIRecorder.h"
#include "platform/render/Screen.h"
#include "services/ScreenFadeOverlay.h"
#include "support/GameTest.h"
#include "support/RunTraceRecorder.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

class ScreenFadeOverlayTest : public GameTest {
 protected:
  static constexpr float kFrame = 1.0f / 64.0f;  // sums of these stay exact

  // An overlay whose settings are given before it wakes.
  Ref<ScreenFadeOverlay> Make(bool fadeInOnStart = false, float fadeInTime = 5.0f) {
    Ref<GameObject> object = GameObject::Create("Main Camera");
    object->SetActive(false);
    overlay = object->AddComponent<ScreenFadeOverlay>();
    overlay->fadeInOnStart = fadeInOnStart;
    overlay->fadeInTime = fadeInTime;
    object->SetActive(true);
    return overlay;
  }

  // The overlay's draw of the last frame, or null when it drew nothing.
  const GUIDraw* Drawn() const {
    for (const GUIDraw& draw : GUIRecorder::draws()) {
      if (draw.texture == Ref<Texture>(overlay->texture)) return &draw;
    }
    return nullptr;
  }

  Color Pixel() const { return overlay->texture->GetPixel(0, 0); }

  Ref<ScreenFadeOverlay> overlay;
};

TEST_F(ScreenFadeOverlayTest, AFadeFromBlackLosesHalfItsAlphaEachSecondAndStopsDrawingAfterTwo) {
  Make();
  RunTraceRecorder trace;
  overlay->SetColor(Color::black());
  overlay->FadeTo(Color::clear(), 2.0f);
  EXPECT_THAT(trace.notes(), ElementsAre("fade: to clear over 2 s"));
  Frames(64, kFrame);
  EXPECT_EQ(overlay->currentColor, Color(0.0f, 0.0f, 0.0f, 0.5f));
  EXPECT_EQ(Pixel(), overlay->currentColor);
  const GUIDraw* draw = Drawn();
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->kind, GUIDrawKind::Label);
  EXPECT_EQ(draw->rect, Rect(-10.0f, -10.0f, static_cast<float>(Screen::width() + 10),
                             static_cast<float>(Screen::height() + 10)));
  EXPECT_EQ(draw->depth, -1000);
  EXPECT_EQ(overlay->style.normal().background, overlay->texture);
  Frames(63, kFrame);
  EXPECT_NE(Drawn(), nullptr);
  Frame(kFrame);
  EXPECT_EQ(overlay->currentColor, Color::clear());
  EXPECT_EQ(Pixel(), Color::clear());
  EXPECT_EQ(Drawn(), nullptr);
}

// Each injected click adds two overlay passes to its frame; the fade still takes the frame's time once.
TEST_F(ScreenFadeOverlayTest, ClicksEveryFrameLeaveTheFadesPaceAsItIs) {
  for (int clicks : {0, 1, 3}) {
    SCOPED_TRACE(testing::Message() << clicks << " clicks a frame");
    Make();
    overlay->SetColor(Color::black());
    overlay->FadeTo(Color::clear(), 2.0f);
    for (int frame = 0; frame < 64; ++frame) {
      for (int i = 0; i < clicks; ++i) GUIRecorder::InjectClick({5.0f, 5.0f});
      Frame(kFrame);
    }
    EXPECT_EQ(overlay->currentColor, Color(0.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(Pixel(), overlay->currentColor);
    EXPECT_NE(Drawn(), nullptr);
    Object::Destroy(&overlay->gameObject());
  }
}

TEST_F(ScreenFadeOverlayTest, WhilePausedAFadeAlmostFreezes) {
  Make();
  overlay->SetColor(Color::black());
  overlay->FadeTo(Color::clear(), 2.0f);
  Time::SetTimeScale(0.0001f);
  Frames(64, kFrame);
  EXPECT_NEAR(overlay->currentColor.a, 1.0f - 0.5f * 0.0001f, 1e-6f);
  EXPECT_NE(Drawn(), nullptr);
}

// The step is taken from where the fade starts, so every fade lasts its duration.
TEST_F(ScreenFadeOverlayTest, AFadeToBlackFromHalfOpacityTakesItsWholeDuration) {
  Make();
  overlay->SetColor(Color(0.0f, 0.0f, 0.0f, 0.5f));
  overlay->FadeTo(Color::black(), 2.0f);
  Frames(64, kFrame);
  EXPECT_EQ(overlay->currentColor.a, 0.75f);
  Frames(64, kFrame);
  EXPECT_EQ(overlay->currentColor, Color::black());
  EXPECT_EQ(overlay->fadeStep, Color::clear());
}

// A colour shown during a fade does not restart it: the fade goes on at its old pace toward its old
// target, its alpha decides when it ends, and the other channels then snap to the target.
TEST_F(ScreenFadeOverlayTest, AColourShownDuringAFadeKeepsItsTargetAndPace) {
  Make();
  overlay->SetColor(Color::black());
  overlay->FadeTo(Color::clear(), 2.0f);
  Frames(64, kFrame);
  overlay->SetColor(Color(1.0f, 1.0f, 1.0f, 0.75f));
  EXPECT_EQ(Pixel(), Color(1.0f, 1.0f, 1.0f, 0.75f));
  Frames(32, kFrame);
  EXPECT_EQ(overlay->currentColor, Color(1.0f, 1.0f, 1.0f, 0.5f));
  Frames(63, kFrame);
  EXPECT_NE(Drawn(), nullptr);
  Frame(kFrame);
  EXPECT_EQ(Drawn(), nullptr);
  Frame(kFrame);  // the alpha is there: the end test holds and the colour snaps
  EXPECT_EQ(overlay->currentColor, Color::clear());
  EXPECT_EQ(Pixel(), Color::clear());
  EXPECT_EQ(overlay->fadeStep, Color::clear());
}

TEST_F(ScreenFadeOverlayTest, AFadeOfNoDurationShowsItsColourAtOnceAndKeepsIt) {
  Make();
  RunTraceRecorder trace;
  overlay->FadeTo(Color::black(), 0.0f);
  EXPECT_EQ(overlay->currentColor, Color::black());
  EXPECT_EQ(Pixel(), Color::black());
  EXPECT_EQ(overlay->targetColor, Color::clear());  // the target stays
  Frames(10, kFrame);
  EXPECT_EQ(overlay->currentColor, Color::black());
  ASSERT_NE(Drawn(), nullptr);
  EXPECT_THAT(trace.notes(), ElementsAre("fade: to black at once"));
}

TEST_F(ScreenFadeOverlayTest, TheFadeInOnCreationStartsFromOpaqueBlack) {
  Make(true, 0.0f);
  EXPECT_EQ(overlay->currentColor, Color::clear());
  Frame(kFrame);
  EXPECT_EQ(Drawn(), nullptr);

  Make(true, 4.0f);
  EXPECT_EQ(Pixel(), Color::black());
  Frames(64, kFrame);
  EXPECT_EQ(overlay->currentColor.a, 0.75f);
  EXPECT_NE(Drawn(), nullptr);
}

// Without a change of alpha the fade ends on its colour once every channel is there, and goes no further.
TEST_F(ScreenFadeOverlayTest, AFadeThatKeepsItsAlphaEndsOnItsColour) {
  Make();
  overlay->SetColor(Color::red());
  overlay->FadeTo(Color::blue(), 2.0f);
  Frames(64, kFrame);
  EXPECT_EQ(overlay->currentColor, Color(0.5f, 0.0f, 0.5f, 1.0f));
  Frames(64, kFrame);
  EXPECT_EQ(overlay->currentColor, Color::blue());
  EXPECT_EQ(overlay->fadeStep, Color::clear());
  overlay->FadeTo(Color(0.0f, 0.0f, 0.3f, 1.0f), 0.5f);  // a step that does not divide the frames
  Frames(100, kFrame);
  EXPECT_EQ(overlay->currentColor, Color(0.0f, 0.0f, 0.3f, 1.0f));
  EXPECT_EQ(Pixel(), overlay->currentColor);
}

TEST_F(ScreenFadeOverlayTest, TheTextureGoesWithTheOverlay) {
  Make();
  const Ref<Texture2D> texture = overlay->texture;
  ASSERT_TRUE(texture);
  Object::Destroy(overlay);
  Frame();
  EXPECT_FALSE(texture);
}

}  // namespace
}  // namespace vg::test
