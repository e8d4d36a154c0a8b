#include "platform/render/ScreenCapture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "platform/render/Screen.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

using ScreenCaptureTest = EngineTest;

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(ScreenCaptureTest, WritesThePngOfTheFrameBufferUnderTheDataDirectory) {
  Screen::SetResolution(64, 32, false);
  Ref<Texture2D> frame = ScreenCapture::frameBuffer();
  ASSERT_EQ(frame->width(), 64);
  frame->SetPixel(3, 0, Color(1, 0, 0, 1));  // bottom row
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot("shot1"));
  const std::filesystem::path path = dataDirectory() / "screenshots" / "shot1";
  ASSERT_EQ(ScreenCapture::captures(), std::vector<std::filesystem::path>{path});
  const std::vector<unsigned char> bytes = ReadFile(path);
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 3);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 32);
  const stbi_uc* red = pixels + (31 * 64 + 3) * 3;
  EXPECT_EQ(red[0], 255);
  EXPECT_EQ(pixels[0] + pixels[1] + pixels[2], 0);  // black elsewhere
  stbi_image_free(pixels);

  // A new screen size gives a new black frame.
  Screen::SetResolution(16, 8, false);
  EXPECT_EQ(ScreenCapture::frameBuffer()->width(), 16);
  EXPECT_EQ(ScreenCapture::frameBuffer()->GetPixel(3, 0), Color(0, 0, 0, 1));
}

TEST_F(ScreenCaptureTest, ANameThatIsNotAPlainFileNameWritesNothing) {
  Screen::SetResolution(8, 8, false);
  const char* bad[] = {"",         ".",          "..",       "../escape.png", "sub/shot.png", "/tmp/shot.png",
                       "a\\b.png", "C:shot.png", "bad\nname"};
  for (const char* name : bad) {
    SCOPED_TRACE(name);
    log().Clear();
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(name));
    EXPECT_EQ(log().Count(LogLevel::Warning, "not a plain file name"), 1);
  }
  EXPECT_TRUE(ScreenCapture::captures().empty());
  EXPECT_FALSE(std::filesystem::exists(dataDirectory() / "screenshots"));
  EXPECT_FALSE(std::filesystem::exists(dataDirectory().parent_path() / "escape.png"));
  EXPECT_TRUE(ScreenCapture::CaptureScreenshot("..shot.png"));  // dots inside a name are fine
}

}  // namespace
}  // namespace vg::test
