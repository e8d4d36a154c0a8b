#include "platform/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace vg::input {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Lower-case names are short: longer ones name no key.
constexpr std::size_t kLongestName = 32;

struct Names {
  std::array<std::string, kKeyCodeLimit> byCode;
  std::vector<std::pair<std::string, KeyCode>> byLowerName;  // sorted, for lookups without allocating

  void Add(int code, std::string name) {
    byLowerName.emplace_back(Lower(name), static_cast<KeyCode>(code));
    if (byCode[static_cast<std::size_t>(code)].empty())
      byCode[static_cast<std::size_t>(code)] = std::move(name);
  }
  // The engine's own key-name form, for lookups only.
  void Alias(std::string name, KeyCode code) { byLowerName.emplace_back(std::move(name), code); }

  Names() {
    static constexpr std::pair<int, const char*> kNamed[] = {{0, "None"},
                                                             {8, "Backspace"},
                                                             {9, "Tab"},
                                                             {12, "Clear"},
                                                             {13, "Return"},
                                                             {19, "Pause"},
                                                             {27, "Escape"},
                                                             {32, "Space"},
                                                             {33, "Exclaim"},
                                                             {34, "DoubleQuote"},
                                                             {35, "Hash"},
                                                             {36, "Dollar"},
                                                             {37, "Percent"},
                                                             {38, "Ampersand"},
                                                             {39, "Quote"},
                                                             {40, "LeftParen"},
                                                             {41, "RightParen"},
                                                             {42, "Asterisk"},
                                                             {43, "Plus"},
                                                             {44, "Comma"},
                                                             {45, "Minus"},
                                                             {46, "Period"},
                                                             {47, "Slash"},
                                                             {58, "Colon"},
                                                             {59, "Semicolon"},
                                                             {60, "Less"},
                                                             {61, "Equals"},
                                                             {62, "Greater"},
                                                             {63, "Question"},
                                                             {64, "At"},
                                                             {91, "LeftBracket"},
                                                             {92, "Backslash"},
                                                             {93, "RightBracket"},
                                                             {94, "Caret"},
                                                             {95, "Underscore"},
                                                             {96, "BackQuote"},
                                                             {123, "LeftCurlyBracket"},
                                                             {124, "Pipe"},
                                                             {125, "RightCurlyBracket"},
                                                             {126, "Tilde"},
                                                             {127, "Delete"},
                                                             {266, "KeypadPeriod"},
                                                             {267, "KeypadDivide"},
                                                             {268, "KeypadMultiply"},
                                                             {269, "KeypadMinus"},
                                                             {270, "KeypadPlus"},
                                                             {271, "KeypadEnter"},
                                                             {272, "KeypadEquals"},
                                                             {273, "UpArrow"},
                                                             {274, "DownArrow"},
                                                             {275, "RightArrow"},
                                                             {276, "LeftArrow"},
                                                             {277, "Insert"},
                                                             {278, "Home"},
                                                             {279, "End"},
                                                             {280, "PageUp"},
                                                             {281, "PageDown"},
                                                             {300, "Numlock"},
                                                             {301, "CapsLock"},
                                                             {302, "ScrollLock"},
                                                             {303, "RightShift"},
                                                             {304, "LeftShift"},
                                                             {305, "RightControl"},
                                                             {306, "LeftControl"},
                                                             {307, "RightAlt"},
                                                             {308, "LeftAlt"},
                                                             {309, "RightCommand"},
                                                             {310, "LeftCommand"},
                                                             {311, "LeftWindows"},
                                                             {312, "RightWindows"},
                                                             {313, "AltGr"},
                                                             {315, "Help"},
                                                             {316, "Print"},
                                                             {317, "SysReq"},
                                                             {318, "Break"},
                                                             {319, "Menu"}};
    for (const auto& [code, name] : kNamed) Add(code, name);
    for (int i = 0; i < 10; ++i) {
      Add(48 + i, fmt::format("Alpha{}", i));
      Add(256 + i, fmt::format("Keypad{}", i));
      Alias(std::to_string(i), static_cast<KeyCode>(48 + i));
      Alias(fmt::format("[{}]", i), static_cast<KeyCode>(256 + i));
    }
    for (int i = 0; i < 26; ++i) Add(97 + i, std::string(1, static_cast<char>('A' + i)));
    for (int i = 0; i < 15; ++i) Add(282 + i, fmt::format("F{}", i + 1));
    for (int i = 0; i < 7; ++i) {
      Add(323 + i, fmt::format("Mouse{}", i));
      Alias(fmt::format("mouse {}", i), static_cast<KeyCode>(323 + i));
    }
    for (int i = 0; i < 20; ++i) {
      Add(330 + i, fmt::format("JoystickButton{}", i));
      Alias(fmt::format("joystick button {}", i), static_cast<KeyCode>(330 + i));
      for (int j = 1; j <= 8; ++j) {
        Add(330 + 20 * j + i, fmt::format("Joystick{}Button{}", j, i));
        Alias(fmt::format("joystick {} button {}", j, i), static_cast<KeyCode>(330 + 20 * j + i));
      }
    }
    static constexpr std::pair<const char*, int> kEngineNames[] = {
        {"up", 273},         {"down", 274},        {"right", 275},       {"left", 276},
        {"enter", 271},      {"left shift", 304},  {"right shift", 303}, {"left ctrl", 306},
        {"right ctrl", 305}, {"left alt", 308},    {"right alt", 307},   {"left cmd", 310},
        {"right cmd", 309},  {"page up", 280},     {"page down", 281},   {"caps lock", 301},
        {"numlock", 300},    {"scroll lock", 302}, {"[.]", 266},         {"[/]", 267},
        {"[*]", 268},        {"[-]", 269},         {"[+]", 270},         {"alt gr", 313},
        {"sys req", 317}};
    for (const auto& [name, code] : kEngineNames) Alias(name, static_cast<KeyCode>(code));
    // The first entry of a name wins ("none" and the like come once anyway).
    std::stable_sort(byLowerName.begin(), byLowerName.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }
};

const Names& TheNames() {
  static const Names names;
  return names;
}

}  // namespace

std::string_view KeyCodeName(KeyCode code) {
  const int value = static_cast<int>(code);
  if (value < 0 || value >= kKeyCodeLimit) return {};
  return TheNames().byCode[static_cast<std::size_t>(value)];
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  if (name.size() > kLongestName) return std::nullopt;
  // Games ask for keys by name every frame: lower-case on the stack.
  std::array<char, kLongestName> buffer{};
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    buffer[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  const std::string_view lower(buffer.data(), name.size());
  const auto& names = TheNames().byLowerName;
  const auto it = std::lower_bound(names.begin(), names.end(), lower,
                                   [](const auto& entry, std::string_view key) { return entry.first < key; });
  if (it == names.end() || it->first != lower) return std::nullopt;
  return it->second;
}

}  // namespace vg::input
