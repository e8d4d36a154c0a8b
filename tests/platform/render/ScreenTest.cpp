#include "platform/render/Screen.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vg::test
