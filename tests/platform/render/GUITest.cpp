#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/GUI.h"
#include "platform/render/GUIEvent.h"
#include "platform/render/GUIRecorder.h"
#include "platform/render/Screen.h"
#include "support/EngineTest.h"

namespace vg {
namespace {

// A small debug overlay: a caption, a button and a slider.
class Overlay : public MonoBehaviour {
 public:
  void OnGUI() override {
    ++passes;
    GUI::SetDepth(-1);
    GUIStyle style;
    style.SetFontSize(24);
    style.normal().textColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    GUI::Label(Rect(10, 10, 200, 30), caption, style);
    if (GUI::Button(Rect(10, 50, 100, 30), "Next")) ++clicks;
    level = GUI::HorizontalSlider(Rect(10, 90, 300, 20), level, 0.0f, 1530.0f);
  }
  std::string caption = "Prefab 1 of 3";
  int passes = 0;
  int clicks = 0;
  float level = 100.0f;
};

class GUITest : public test::EngineTest {};

TEST_F(GUITest, EachFramesRepaintIsRecorded) {
  Ref<Overlay> overlay = Spawn<Overlay>();
  Frame();
  Frame();
  EXPECT_EQ(overlay->passes, 2);
  ASSERT_EQ(GUIRecorder::draws().size(), 3u);
  const GUIDraw* label = GUIRecorder::Find(GUIDrawKind::Label, "Prefab 1 of 3");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->rect, Rect(10, 10, 200, 30));
  EXPECT_EQ(label->fontSize, 24);
  EXPECT_EQ(label->color, Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(label->depth, -1);
  EXPECT_EQ(GUIRecorder::draws()[2].value, 100.0f);
}

TEST_F(GUITest, InjectedClicksAndSliderMovesReachTheControlsUnderThem) {
  Ref<Overlay> overlay = Spawn<Overlay>();
  GUIRecorder::InjectClick({20.0f, 60.0f});
  GUIRecorder::InjectClick({500.0f, 60.0f});  // misses everything
  GUIRecorder::InjectSlider({50.0f, 95.0f}, 9999.0f);
  Frame();
  EXPECT_EQ(overlay->passes, 7);  // a layout pass and the event's pass per injected event, then the repaint
  EXPECT_EQ(overlay->clicks, 1);
  EXPECT_EQ(overlay->level, 1530.0f);
  Frame();
  EXPECT_EQ(overlay->clicks, 1);
  EXPECT_EQ(overlay->passes, 8);
  EXPECT_EQ(GUIEvent::current().type(), GUIEventType::Repaint);
}

TEST_F(GUITest, ALeftMouseClickIsAClickWhereTheMouseStands) {
  Ref<Overlay> overlay = Spawn<Overlay>();
  input().SetMousePosition({20.0f, static_cast<float>(Screen::height()) - 60.0f});
  input().Press(input::KeyCode::Mouse0);
  Frame();
  EXPECT_EQ(overlay->clicks, 0);  // a click is the release
  input().Release(input::KeyCode::Mouse0);
  Frame();
  EXPECT_EQ(overlay->clicks, 1);
}

// A button at a depth, optionally covered by a slider drawn after it.
class Layer : public MonoBehaviour {
 public:
  void OnGUI() override {
    GUI::SetDepth(depth);
    if (GUI::Button(rect, "Layer")) ++clicks;
    if (covered) GUI::HorizontalSlider(rect, 0.0f, 0.0f, 1.0f);
  }
  int depth = 0;
  Rect rect;
  bool covered = false;
  int clicks = 0;
};

TEST_F(GUITest, TheControlDrawnOnTopTakesAClickWhereControlsOverlap) {
  Ref<Layer> back = Spawn<Layer>("Back");
  back->depth = 5;
  back->rect = Rect(0, 0, 100, 100);
  Ref<Layer> front = Spawn<Layer>("Front");  // its OnGUI runs after the back's
  front->depth = -5;
  front->rect = Rect(50, 50, 100, 100);
  struct Case {
    int frontDepth;
    Vector2 at;
    int backClicks, frontClicks;
  };
  const Case cases[] = {
      {-5, {75.0f, 75.0f}, 0, 1},  // the lower depth is on top
      {-5, {25.0f, 25.0f}, 1, 1},  // outside the front, the back takes it
      {10, {75.0f, 75.0f}, 2, 1},  // now the back is on top
      {5, {75.0f, 75.0f}, 2, 2},   // equal depths: the one drawn last covers the other
  };
  for (const Case& c : cases) {
    front->depth = c.frontDepth;
    Frame();
    GUIRecorder::InjectClick(c.at);
    Frame();
    EXPECT_EQ(back->clicks, c.backClicks) << c.frontDepth;
    EXPECT_EQ(front->clicks, c.frontClicks) << c.frontDepth;
  }
  front->covered = true;  // a slider over the button keeps the click from it
  GUIRecorder::InjectClick({75.0f, 75.0f});
  Frame();
  EXPECT_EQ(front->clicks, 2);
  EXPECT_EQ(back->clicks, 2);
}

// A label whose content is an image, in a style whose background is that image.
class ImageLabel : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ImageLabel>& c) { c.Field("style", &ImageLabel::style); }
  void OnGUI() override { GUI::Label(Rect(0, 0, 64, 64), style.normal().background, style); }
  GUIStyle style;
};

TEST_F(GUITest, AnImageLabelRecordsItsImageAndTheStyleIsCopiedWithItsBackground) {
  Registry::Instance().Register<ImageLabel>("ImageLabel");
  Ref<ImageLabel> label = Spawn<ImageLabel>();
  label->style.normal().background = Object::New<Texture2D>(1, 1);
  label->style.normal().textColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
  label->style.SetFontSize(12);
  Frame();
  ASSERT_EQ(GUIRecorder::draws().size(), 1u);
  const GUIDraw& draw = GUIRecorder::draws()[0];
  EXPECT_EQ(draw.kind, GUIDrawKind::Label);
  EXPECT_EQ(draw.texture, Ref<Texture>(label->style.normal().background));
  EXPECT_EQ(draw.color, Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(draw.fontSize, 12);

  const Ref<ImageLabel> copy = Object::Instantiate(label);
  EXPECT_EQ(copy->style.normal().background, label->style.normal().background);
  EXPECT_EQ(copy->style.fontSize(), 12);
}

}  // namespace
}  // namespace vg
