#include "platform/render/Screen.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenCapture.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

using ScreenTest = EngineTest;

TEST_F(ScreenTest, SetResolutionTakesPositiveSizesOnlyAndEveryEngineStartsFromTheDefault) {
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
  Screen::SetResolution(1280, 720, false);
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_FALSE(Screen::fullScreen());
  Screen::SetResolution(0, 720, true);
  Screen::SetResolution(1024, -1, true);
  EXPECT_EQ(Screen::currentResolution().width, 1280);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_EQ(log().Count(LogLevel::Warning), 2);

  Restart();
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_TRUE(Screen::fullScreen());
}

// A minimised window reports 0 x 0; what reads the size stays finite and a screenshot says it failed.
TEST_F(ScreenTest, AMinimisedWindowReadsZeroUntilRestoredWithTheSizeSetMeanwhile) {
  Ref<Camera> camera = Spawn<Camera>("Camera");
  Screen::SetResolution(1280, 720, false);
  Screen::SetMinimised(true);
  EXPECT_TRUE(Screen::minimised());
  EXPECT_EQ(Screen::width(), 0);
  EXPECT_EQ(Screen::height(), 0);
  EXPECT_EQ(Screen::currentResolution().width, 1280);  // the display keeps its mode
  EXPECT_EQ(camera->pixelWidth(), 0);
  EXPECT_EQ(camera->aspect(), 1.0f);
  const Vector3 world = camera->ScreenToWorldPoint({640, 360, 5});
  EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z));
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot("minimised"));
  EXPECT_EQ(log().Count(LogLevel::Error, "the frame buffer is empty"), 1);
  EXPECT_TRUE(ScreenCapture::captures().empty());

  Screen::SetResolution(1600, 900, true);
  EXPECT_EQ(Screen::width(), 0);
  Screen::SetMinimised(false);
  EXPECT_EQ(Screen::width(), 1600);
  EXPECT_EQ(Screen::height(), 900);

  Screen::SetMinimised(true);
  Restart();
  EXPECT_FALSE(Screen::minimised());
  EXPECT_EQ(Screen::width(), 1920);
}

}  // namespace
}  // namespace vg::test
