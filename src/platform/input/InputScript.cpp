#include "platform/input/InputScript.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/NumberText.h"
#include "platform/core/Quoted.h"
#include "platform/core/TextFile.h"

namespace vg::input {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The line's words, up to a '#' comment.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    if (i >= line.size() || line[i] == '#') break;
    const std::size_t start = i;
    while (i < line.size() && !IsSpace(line[i]) && line[i] != '#') ++i;
    words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A time or a value: a finite number written as content numbers are.
std::optional<double> Seconds(std::string_view word) {
  const std::optional<double> value = ParseNumber<double>(word);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// Key and control names: a letter, then letters, digits, '_' and '.'.
bool IsControlName(std::string_view word) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (word.empty() || !letter(word.front())) return false;
  return std::all_of(word.begin(), word.end(),
                     [&](char c) { return letter(c) || digit(c) || c == '_' || c == '.'; });
}

// The numbers of a pointer line, from words[3] on; empty on success, else what is wrong.
std::string ReadNumbers(const std::vector<std::string_view>& words, std::initializer_list<float*> out,
                        std::string_view form) {
  if (words.size() != 3 + out.size()) return fmt::format("expected \"<seconds> {}\"", form);
  std::size_t i = 3;
  for (float* value : out) {
    const std::optional<double> number = Seconds(words[i]);
    if (!number || std::abs(*number) > 1e7) return fmt::format("{} is not a number", Quoted(words[i]));
    *value = static_cast<float>(*number);
    ++i;
  }
  return {};
}

// "mouse move|scroll ..." and "gui click|slider ..." lines.
std::string ReadPointerEvent(const std::vector<std::string_view>& words, InputEvent& event) {
  const std::string_view device = words[1], what = words[2];
  if (device == "mouse" && what == "move") {
    event.action = InputAction::MouseMove;
    return ReadNumbers(words, {&event.x, &event.y}, "mouse move <x> <y>");
  }
  if (device == "mouse" && what == "scroll") {
    event.action = InputAction::Scroll;
    return ReadNumbers(words, {&event.value}, "mouse scroll <delta>");
  }
  if (device == "gui" && what == "click") {
    event.action = InputAction::GuiClick;
    return ReadNumbers(words, {&event.x, &event.y}, "gui click <x> <y>");
  }
  if (device == "gui" && what == "slider") {
    event.action = InputAction::GuiSlider;
    return ReadNumbers(words, {&event.x, &event.y, &event.value}, "gui slider <x> <y> <value>");
  }
  return device == "mouse" ? fmt::format("unknown mouse action {} (move or scroll)", Quoted(what))
                           : fmt::format("unknown gui action {} (click or slider)", Quoted(what));
}

// Reads one line's event; empty on success, else what is wrong.
std::string ReadEvent(const std::vector<std::string_view>& words, InputEvent& event) {
  if (words.size() < 3) return "expected \"<seconds> <control> press|release|hold <seconds>\"";
  const std::optional<double> time = Seconds(words[0]);
  if (!time || *time < 0.0) return fmt::format("{} is not a time in seconds (0 or more)", Quoted(words[0]));
  event.time = *time;
  if (words[1] == "mouse" || words[1] == "gui") return ReadPointerEvent(words, event);
  if (!IsControlName(words[1])) return fmt::format("{} is not a key or control name", Quoted(words[1]));
  event.control = std::string(words[1]);
  const std::string_view action = words[2];
  std::size_t expected = 3;
  if (action == "press") {
    event.action = InputAction::Press;
  } else if (action == "release") {
    event.action = InputAction::Release;
  } else if (action == "hold") {
    event.action = InputAction::Hold;
    expected = 4;
    if (words.size() < 4) return "hold needs a duration in seconds";
    const std::optional<double> duration = Seconds(words[3]);
    if (!duration || *duration <= 0.0)
      return fmt::format("{} is not a duration in seconds above 0", Quoted(words[3]));
    event.duration = *duration;
    // "at <value>": a stick held part of the way, as a walk needs; else the full value.
    event.value = 1.0f;
    if (words.size() > 4 && words[4] == "at") {
      expected = 6;
      if (words.size() < 6) return "hold at needs a control value above 0 and up to 1";
      const std::optional<double> value = Seconds(words[5]);
      // A control's direction is in its name and it reads 0 to 1: 0 or less would hold nothing.
      if (!value || !(*value > 0.0 && *value <= 1.0))
        return fmt::format("{} is not a control value above 0 and up to 1", Quoted(words[5]));
      event.value = static_cast<float>(*value);
    }
  } else {
    return fmt::format("unknown action {} (press, release or hold <seconds>)", Quoted(action));
  }
  if (words.size() > expected) return fmt::format("unexpected {} after the action", Quoted(words[expected]));
  return {};
}

}  // namespace

std::string Describe(const InputEvent& event) {
  switch (event.action) {
    case InputAction::Press:
      return fmt::format("press {}", event.control);
    case InputAction::Release:
      return fmt::format("release {}", event.control);
    case InputAction::Hold:
      if (event.value == 1.0f) return fmt::format("hold {} {:g} s", event.control, event.duration);
      return fmt::format("hold {} {:g} s at {:g}", event.control, event.duration, event.value);
    case InputAction::MouseMove:
      return fmt::format("mouse move {:g} {:g}", event.x, event.y);
    case InputAction::Scroll:
      return fmt::format("mouse scroll {:g}", event.value);
    case InputAction::GuiClick:
      return fmt::format("gui click {:g} {:g}", event.x, event.y);
    case InputAction::GuiSlider:
      return fmt::format("gui slider {:g} {:g} {:g}", event.x, event.y, event.value);
  }
  return event.control;
}

std::optional<InputScript> InputScript::ReadFile(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::string> text = ReadFileBoundedNamed(file, FileLimits::kInputScript, error);
  if (!text) return std::nullopt;
  return Parse(*text, file.string(), error);
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view fileName,
                                              std::string& error) {
  InputScript script;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    ++lineNumber;
    const std::vector<std::string_view> words = Words(text.substr(start, end - start));
    start = end + 1;
    if (words.empty()) continue;
    InputEvent event;
    event.line = lineNumber;
    if (std::string what = ReadEvent(words, event); !what.empty()) {
      error = fmt::format("{}:{}: {}", fileName, lineNumber, what);
      return std::nullopt;
    }
    script.m_events.push_back(std::move(event));
  }
  std::stable_sort(script.m_events.begin(), script.m_events.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
  return script;
}

}  // namespace vg::input
