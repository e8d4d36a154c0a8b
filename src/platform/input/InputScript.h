#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg::input {

enum class InputAction { Press, Release, Hold };

struct InputEvent {
  double time = 0.0;    // seconds since the run started
  std::string control;  // a key or control name ("Space", "LeftArrow", "Action1")
  InputAction action = InputAction::Press;
  double duration = 0.0;  // Hold only: seconds until the release
  int line = 0;           // where the event stands in its file
};

// "press Space", "hold Space 0.5 s".
std::string Describe(const InputEvent& event);

// A scripted run's input: one event per line, "<seconds> <control> press|release|hold <seconds>",
// with '#' comments and blank lines. The events come out ordered by time (file order on ties).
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
