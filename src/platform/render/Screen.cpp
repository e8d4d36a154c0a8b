#include "platform/render/Screen.h"

#include <vector>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"

namespace vg {
namespace {

struct ScreenState {
  int width = 1920;
  int height = 1080;
  bool fullScreen = true;
  bool minimised = false;
  float dpi = 96.0f;
  std::vector<Resolution> modes{{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
};

ScreenState& State() { return StaticState<ScreenState>("Screen"); }

}  // namespace

int Screen::width() { return State().minimised ? 0 : State().width; }
int Screen::height() { return State().minimised ? 0 : State().height; }
bool Screen::minimised() { return State().minimised; }
void Screen::SetMinimised(bool minimised) { State().minimised = minimised; }
bool Screen::fullScreen() { return State().fullScreen; }
void Screen::SetFullScreen(bool fullScreen) { State().fullScreen = fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) {
    Debug::LogWarning(fmt::format("Screen: resolution {} x {} ignored", width, height));
    return;
  }
  ScreenState& state = State();
  state.width = width;
  state.height = height;
  state.fullScreen = fullScreen;
}

Resolution Screen::currentResolution() { return {State().width, State().height, 60}; }
std::span<const Resolution> Screen::resolutions() { return State().modes; }
void Screen::SetResolutions(std::span<const Resolution> modes) {
  State().modes.assign(modes.begin(), modes.end());
}
float Screen::dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }

}  // namespace vg
