#pragma once

#include <span>

namespace vg {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;
};

// The display. Headless it is a setting: 1920 x 1080, full screen, a short list of modes, tests change it.
class Screen {
 public:
  // The window's size in pixels: 0 x 0 while it is minimised.
  static int width();
  static int height();
  // A minimised window (a test switch headless): the size reads 0 until it is restored, and then the
  // resolution set before or meanwhile again. The display's mode (currentResolution) stays.
  static bool minimised();
  static void SetMinimised(bool minimised);
  static bool fullScreen();
  static void SetFullScreen(bool fullScreen);
  // Any positive size is taken, listed or not, as a windowed display would; other sizes are ignored.
  static void SetResolution(int width, int height, bool fullScreen);
  static Resolution currentResolution();
  // The modes the display offers, smallest first.
  static std::span<const Resolution> resolutions();
  static void SetResolutions(std::span<const Resolution> modes);
  // Dots per inch; 0 when the display does not say.
  static float dpi();
  static void SetDpi(float dpi);
};

}  // namespace vg
