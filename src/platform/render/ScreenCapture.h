#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture2D.h"

namespace vg {

// Screenshots of the frame buffer stand-in: an RGB24 texture of the screen's size, black unless a test
// draws into it. Files go to the data directory's screenshots folder only.
class ScreenCapture {
 public:
  static constexpr const char* kFolder = "screenshots";

  // Writes a PNG of the frame buffer under the data directory, at once. The name must be a plain file
  // name: one with a folder, a drive, "..", or control characters is refused with a warning and nothing
  // is written. superSize above 1 is taken as 1 (there is nothing finer to sample). False on failure.
  static bool CaptureScreenshot(std::string_view filename, int superSize = 1);
  // A readable copy of the frame buffer.
  static Ref<Texture2D> CaptureScreenshotAsTexture();

  // The frame buffer, resized (and cleared black) when the screen's size changed.
  static Ref<Texture2D> frameBuffer();
  static void ClearFrameBuffer();
  // The files written so far in this engine, oldest first.
  static const std::vector<std::filesystem::path>& captures();
};

}  // namespace vg
