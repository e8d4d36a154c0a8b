#include "platform/input/BindingsText.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/input/PlayerActionSet.h"

namespace vg::input {
namespace {

constexpr std::string_view kHeader = "bindings 1";

std::string EscapeName(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '%')
      out += "%25";
    else if (c == '\n')
      out += "%0A";
    else if (c == '\r')
      out += "%0D";
    else
      out += c;
  }
  return out;
}

std::string UnescapeName(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("%25"))
      out += '%', i += 2;
    else if (rest.starts_with("%0A"))
      out += '\n', i += 2;
    else if (rest.starts_with("%0D"))
      out += '\r', i += 2;
    else
      out += text[i];
  }
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::optional<int> Number(std::string_view s) {
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return value;
}

// One binding line's value, or an error.
std::optional<BindingSource> ParseBinding(std::string_view kind, std::string_view value, std::string& error) {
  if (kind == "key") {
    std::array<Key, BindingSource::kMaxKeys> keys{};
    int count = 0;
    while (true) {
      const std::size_t plus = value.find('+');
      const std::optional<int> key = Number(value.substr(0, plus));
      if (!key || !IsValidKey(*key)) {
        error = fmt::format("'{}' is not a key", value.substr(0, plus));
        return std::nullopt;
      }
      if (count == BindingSource::kMaxKeys) {
        error = fmt::format("more than {} keys pressed together", BindingSource::kMaxKeys);
        return std::nullopt;
      }
      keys[static_cast<std::size_t>(count++)] = static_cast<Key>(*key);
      if (plus == std::string_view::npos) break;
      value.remove_prefix(plus + 1);
    }
    return BindingSource::KeyCombo(keys, count);
  }
  const std::optional<int> number = Number(value);
  if (kind == "mouse") {
    if (!number || *number <= 0 || *number >= kMouseLimit) {
      error = fmt::format("'{}' is not a mouse control", value);
      return std::nullopt;
    }
    return BindingSource::MouseControl(static_cast<Mouse>(*number));
  }
  if (kind == "control") {
    if (!number || ControlSlot(static_cast<InputControlType>(*number)) <= 0) {
      error = fmt::format("'{}' is not a controller control", value);
      return std::nullopt;
    }
    return BindingSource::Control(static_cast<InputControlType>(*number));
  }
  error = fmt::format("unknown line '{}'", kind);
  return std::nullopt;
}

// The bindings read under one action, given to it when its block ends.
struct Block {
  PlayerAction* action = nullptr;
  std::vector<BindingSource> bindings;
  bool started = false;
  void Apply() {
    if (action == nullptr) return;
    action->ClearBindings();
    for (const BindingSource& b : bindings) action->AddBinding(b);
  }
};

}  // namespace

std::string WriteBindingsText(const PlayerActionSet& set) {
  std::string out = fmt::format("{}\n", kHeader);
  for (const auto& action : set.Actions()) {
    out += fmt::format("action {}\n", EscapeName(action->name()));
    for (const BindingSource& b : action->Bindings()) {
      switch (b.type()) {
        case BindingSourceType::KeyBindingSource: {
          std::string keys;
          for (int i = 0; i < b.keyCount(); ++i)
            keys += fmt::format("{}{}", i > 0 ? "+" : "", static_cast<int>(b.key(i)));
          out += fmt::format("key {}", keys);
          break;
        }
        case BindingSourceType::MouseBindingSource:
          out += fmt::format("mouse {}", static_cast<int>(b.mouseControl()));
          break;
        case BindingSourceType::DeviceBindingSource:
          out += fmt::format("control {}", static_cast<int>(b.control()));
          break;
        default:
          continue;
      }
      out += fmt::format("  # {}\n", b.Name());
    }
  }
  return out;
}

bool ReadBindingsText(std::string_view text, PlayerActionSet& set) {
  Block block;
  bool header = false;
  int lineNumber = 0;
  std::string error;
  while (!text.empty() || lineNumber == 0) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (Trim(line).empty()) {
      if (text.empty()) break;
      continue;
    }
    if (!header) {
      if (Trim(line) != kHeader) {
        error = "it is not a bindings text";
        break;
      }
      header = true;
      continue;
    }
    if (line.starts_with("action ")) {
      block.Apply();
      const std::string name = UnescapeName(line.substr(7));
      block = Block{set.FindAction(name), {}, true};
      if (block.action == nullptr)
        Debug::LogWarning(fmt::format("Bindings: line {}: no action '{}'", lineNumber, name));
      continue;
    }
    std::string_view content = line.substr(0, line.find('#'));
    content = Trim(content);
    const std::size_t space = content.find(' ');
    const std::string_view kind = content.substr(0, space);
    const std::string_view value =
        space == std::string_view::npos ? std::string_view() : Trim(content.substr(space + 1));
    if (kind != "key" && kind != "mouse" && kind != "control") {
      error = fmt::format("unknown line '{}'", kind);
      break;
    }
    if (!block.started) {
      error = "a binding before any action";
      break;
    }
    std::optional<BindingSource> binding = ParseBinding(kind, value, error);
    if (!binding) break;
    block.bindings.push_back(*binding);
  }
  if (error.empty() && !header) error = "it is empty";
  if (error.empty()) {
    block.Apply();
    return true;
  }
  Debug::LogError(
      fmt::format("Bindings: line {}: {}; the bindings read before it are kept", lineNumber, error));
  return false;
}

}  // namespace vg::input
