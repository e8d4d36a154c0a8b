#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg::input {

enum class InputAction { Press, Release, Hold, MouseMove, Scroll, GuiClick, GuiSlider };

struct InputEvent {
  double time = 0.0;    // seconds since the run started
  std::string control;  // a key or control name ("Space", "LeftArrow", "Action1", "Mouse0"); empty else
  InputAction action = InputAction::Press;
  double duration = 0.0;     // Hold only: seconds until the release
  float x = 0.0f, y = 0.0f;  // MouseMove, GuiClick, GuiSlider: the point in pixels
  // Scroll: the wheel's move; GuiSlider: the slider's new value; Hold: the control's value, above 0 and up to 1
  float value = 0.0f;
  int line = 0;  // where the event stands in its file
};

// "press Space", "hold Space 0.5 s", "hold LeftStickUp 2 s at 0.5", "mouse move 10 20", "gui click 100 40".
std::string Describe(const InputEvent& event);

// A scripted run's input: one event per line, with '#' comments and blank lines:
//   <seconds> <control> press|release|hold <seconds>   a key, mouse button (Mouse0) or controller control
//   <seconds> <control> hold <seconds> at <value>       a controller control held at a value in (0, 1]
//   <seconds> mouse move <x> <y>                        the pointer, pixels from the bottom left
//   <seconds> mouse scroll <delta>                      the wheel, for one frame
//   <seconds> gui click <x> <y>                         an overlay-GUI click, pixels from the top left
//   <seconds> gui slider <x> <y> <value>                the overlay-GUI slider under the point moves
// The events come out ordered by time (file order on ties).
class InputScript {
 public:
  // A file larger than 4 MiB (FileLimits::kInputScript) is refused, read no further than that.
  static std::optional<InputScript> ReadFile(const std::filesystem::path& file, std::string& error);
  // fileName names the file in errors ("demo.input:7: ...").
  static std::optional<InputScript> Parse(std::string_view text, std::string_view fileName,
                                          std::string& error);

  const std::vector<InputEvent>& events() const { return m_events; }

 private:
  std::vector<InputEvent> m_events;
};

}  // namespace vg::input
