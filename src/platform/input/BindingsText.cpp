#include "platform/input/BindingsText.h"

#include <optional>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/NumberText.h"
#include "platform/core/Quoted.h"
#include "platform/core/TextFile.h"
#include "platform/input/PlayerActionSet.h"

namespace vg::input {
namespace {

constexpr std::string_view kHeaderWord = "bindings ";
constexpr std::string_view kEndMarker = "end";
// 1: texts written before the end marker; they read whole without it, as a cut cannot be told there.
constexpr int kOldVersion = 1;
constexpr int kVersion = 2;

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

// One binding line's value, or an error.
std::optional<BindingSource> ParseBinding(std::string_view kind, std::string_view value, std::string& error) {
  if (kind == "key") {
    std::array<Key, BindingSource::kMaxKeys> keys{};
    int count = 0;
    while (true) {
      const std::size_t plus = value.find('+');
      const std::optional<int> key = ParseNumber<int>(value.substr(0, plus));
      if (!key || !IsValidKey(*key)) {
        error = fmt::format("{} is not a key", Quoted(value.substr(0, plus)));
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
  const std::optional<int> number = ParseNumber<int>(value);
  if (kind == "mouse") {
    if (!number || *number <= 0 || *number >= kMouseLimit) {
      error = fmt::format("{} is not a mouse control", Quoted(value));
      return std::nullopt;
    }
    return BindingSource::MouseControl(static_cast<Mouse>(*number));
  }
  if (kind == "control") {
    if (!number || ControlSlot(static_cast<InputControlType>(*number)) <= 0) {
      error = fmt::format("{} is not a controller control", Quoted(value));
      return std::nullopt;
    }
    return BindingSource::Control(static_cast<InputControlType>(*number));
  }
  error = fmt::format("unknown line {}", Quoted(kind));
  return std::nullopt;
}

// The bindings read under one action. A block with a damaged line, or one that a cut may have
// shortened, is never applied.
struct Block {
  PlayerAction* action = nullptr;
  std::vector<BindingSource> bindings;
  bool damaged = false;
};

// The first damage found, and how many damaged lines there are.
struct Damage {
  int line = 0;
  std::string what;
  int count = 0;
  void Note(int lineNumber, std::string text) {
    if (count++ == 0) line = lineNumber, what = std::move(text);
  }
};

// The version a header line names, or nothing when it is no header.
std::optional<int> HeaderVersion(std::string_view line) {
  if (!line.starts_with(kHeaderWord)) return std::nullopt;
  return ParseNumber<int>(Trim(line.substr(kHeaderWord.size())));
}

}  // namespace

std::string WriteBindingsText(const PlayerActionSet& set) {
  std::string out = fmt::format("{}{}\n", kHeaderWord, kVersion);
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
  out += fmt::format("{}\n", kEndMarker);
  return out;
}

bool ReadBindingsText(std::string_view text, PlayerActionSet& set) {
  Damage damage;
  std::vector<Block> blocks;
  int version = 0;
  bool ended = false;
  int lineNumber = 0;
  if (text.size() > kLongestBindingsText) {
    damage.Note(1, "the text is " + TooLargeText(kLongestBindingsText));
    text = {};
  }
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (Trim(line).empty()) continue;
    if (version == 0) {
      const std::optional<int> named = HeaderVersion(Trim(line));
      if (!named) {
        damage.Note(lineNumber, "it is not a bindings text");
      } else if (*named != kOldVersion && *named != kVersion) {
        damage.Note(lineNumber, fmt::format("unknown version {}", *named));
      } else {
        version = *named;
        continue;
      }
      break;  // without a known header nothing in it can be trusted
    }
    if (ended) {
      damage.Note(lineNumber, "a line after the end marker");
      continue;
    }
    if (Trim(line) == kEndMarker) {
      ended = true;
      continue;
    }
    if (line.starts_with("action ")) {
      const std::string name = UnescapeName(line.substr(7));
      blocks.push_back(Block{set.FindAction(name), {}, false});
      if (blocks.back().action == nullptr)
        Debug::LogWarning(fmt::format("Bindings: line {}: no action {}", lineNumber, Quoted(name)));
      continue;
    }
    std::string_view content = line.substr(0, line.find('#'));
    content = Trim(content);
    const std::size_t space = content.find(' ');
    const std::string_view kind = content.substr(0, space);
    const std::string_view value =
        space == std::string_view::npos ? std::string_view() : Trim(content.substr(space + 1));
    std::string error;
    if (kind != "key" && kind != "mouse" && kind != "control") {
      error = fmt::format("unknown line {}", Quoted(kind));
    } else if (blocks.empty()) {
      error = "a binding before any action";
    }
    std::optional<BindingSource> binding;
    if (error.empty()) binding = ParseBinding(kind, value, error);
    if (!binding) {
      damage.Note(lineNumber, std::move(error));
      if (!blocks.empty()) blocks.back().damaged = true;
      continue;
    }
    blocks.back().bindings.push_back(*binding);
  }
  if (version == 0 && damage.count == 0) damage.Note(1, "it is empty");
  if (version == kVersion && !ended && damage.count == 0) {
    // Cut at a line end: the last block may have lost lines, and the blocks after it are gone.
    damage.Note(lineNumber + 1, "the text stops before its end marker (cut short)");
    if (!blocks.empty()) blocks.back().damaged = true;
  }
  const bool whole = damage.count == 0;
  for (const Block& block : blocks) {
    // In a damaged text an action listed without bindings may have lost them: it keeps its own.
    if (block.action == nullptr || block.damaged || (!whole && block.bindings.empty())) continue;
    block.action->ClearBindings();
    for (const BindingSource& b : block.bindings) block.action->AddBinding(b);
  }
  if (whole) return true;
  Debug::LogError(fmt::format(
      "Bindings: line {}: {}{}; the actions it leaves unreadable keep the bindings they had", damage.line,
      damage.what,
      damage.count > 1 ? fmt::format(" (and {} more damaged lines)", damage.count - 1) : std::string()));
  return false;
}

}  // namespace vg::input
