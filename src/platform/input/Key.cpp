#include "platform/input/Key.h"

#include <array>
#include <string>

#include <fmt/format.h>

namespace vg::input {
namespace {

struct Entry {
  KeyCodes codes;
  std::string name;
};

struct Table {
  std::array<Entry, kKeyLimit> byKey;
  std::array<int, kKeyCodeLimit> byCode{};  // 0: none

  void Set(Key key, KeyCode first, std::string name, KeyCode second = KeyCode::None) {
    const auto k = static_cast<std::size_t>(key);
    byKey[k] = Entry{{first, second}, std::move(name)};
    // A modifier of either side does not claim its codes: those belong to the one-side keys.
    if (second == KeyCode::None && first != KeyCode::None)
      byCode[static_cast<std::size_t>(first)] = static_cast<int>(key);
  }
  void Range(Key first, KeyCode code, int count, const char* nameFormat, int nameStart) {
    for (int i = 0; i < count; ++i) {
      Set(static_cast<Key>(static_cast<int>(first) + i), static_cast<KeyCode>(static_cast<int>(code) + i),
          fmt::format(fmt::runtime(nameFormat), nameStart + i));
    }
  }

  Table() {
    using C = KeyCode;
    Set(Key::Shift, C::LeftShift, "Shift", C::RightShift);
    Set(Key::Alt, C::LeftAlt, "Alt", C::RightAlt);
    Set(Key::Command, C::LeftCommand, "Command", C::RightCommand);
    Set(Key::Control, C::LeftControl, "Control", C::RightControl);
    Set(Key::LeftShift, C::LeftShift, "Left Shift");
    Set(Key::LeftAlt, C::LeftAlt, "Left Alt");
    Set(Key::LeftCommand, C::LeftCommand, "Left Command");
    Set(Key::LeftControl, C::LeftControl, "Left Control");
    Set(Key::RightShift, C::RightShift, "Right Shift");
    Set(Key::RightAlt, C::RightAlt, "Right Alt");
    Set(Key::RightCommand, C::RightCommand, "Right Command");
    Set(Key::RightControl, C::RightControl, "Right Control");
    Set(Key::Escape, C::Escape, "Escape");
    Range(Key::F1, C::F1, 12, "F{}", 1);
    Range(Key::Alpha0, C::Alpha0, 10, "{}", 0);
    for (int i = 0; i < 26; ++i) {
      Set(static_cast<Key>(static_cast<int>(Key::A) + i), static_cast<C>(static_cast<int>(C::A) + i),
          std::string(1, static_cast<char>('A' + i)));
    }
    Set(Key::Backquote, C::BackQuote, "`");
    Set(Key::Minus, C::Minus, "-");
    Set(Key::Equals, C::Equals, "=");
    Set(Key::Backspace, C::Backspace, "Backspace");
    Set(Key::Backslash, C::Backslash, "\\");
    Set(Key::LeftBracket, C::LeftBracket, "[");
    Set(Key::RightBracket, C::RightBracket, "]");
    Set(Key::Semicolon, C::Semicolon, ";");
    Set(Key::Quote, C::Quote, "'");
    Set(Key::Tab, C::Tab, "Tab");
    Set(Key::Return, C::Return, "Return");
    Set(Key::Comma, C::Comma, ",");
    Set(Key::Period, C::Period, ".");
    Set(Key::Slash, C::Slash, "/");
    Set(Key::Space, C::Space, "Space");
    Set(Key::Insert, C::Insert, "Insert");
    Set(Key::Delete, C::Delete, "Delete");
    Set(Key::Home, C::Home, "Home");
    Set(Key::End, C::End, "End");
    Set(Key::PageUp, C::PageUp, "Page Up");
    Set(Key::PageDown, C::PageDown, "Page Down");
    Set(Key::LeftArrow, C::LeftArrow, "Left Arrow");
    Set(Key::UpArrow, C::UpArrow, "Up Arrow");
    Set(Key::RightArrow, C::RightArrow, "Right Arrow");
    Set(Key::DownArrow, C::DownArrow, "Down Arrow");
    Range(Key::Pad0, C::Keypad0, 10, "Num {}", 0);
    Set(Key::PadDivide, C::KeypadDivide, "Num /");
    Set(Key::PadMultiply, C::KeypadMultiply, "Num *");
    Set(Key::PadMinus, C::KeypadMinus, "Num -");
    Set(Key::PadPlus, C::KeypadPlus, "Num +");
    Set(Key::PadEnter, C::KeypadEnter, "Num Enter");
    Set(Key::PadEquals, C::KeypadEquals, "Num =");
    Set(Key::PadPeriod, C::KeypadPeriod, "Num .");
    Set(Key::CapsLock, C::CapsLock, "Caps Lock");
    Set(Key::NumLock, C::Numlock, "Num Lock");
    Set(Key::ScrollLock, C::ScrollLock, "Scroll Lock");
    Set(Key::Pause, C::Pause, "Pause");
    Set(Key::PrintScreen, C::Print, "Print Screen");
    Set(Key::Menu, C::Menu, "Menu");
  }
};

const Table& T() {
  static const Table table;
  return table;
}

}  // namespace

bool IsValidKey(int value) {
  return value > 0 && value < kKeyLimit &&
         T().byKey[static_cast<std::size_t>(value)].codes.first != KeyCode::None;
}

bool IsModifier(Key key) { return key >= Key::Shift && key <= Key::RightControl; }

KeyCodes KeyCodesOf(Key key) {
  return IsValidKey(static_cast<int>(key)) ? T().byKey[static_cast<std::size_t>(key)].codes : KeyCodes{};
}

std::optional<Key> KeyOf(KeyCode code) {
  const int value = static_cast<int>(code);
  if (value <= 0 || value >= kKeyCodeLimit) return std::nullopt;
  const int key = T().byCode[static_cast<std::size_t>(value)];
  if (key == 0) return std::nullopt;
  return static_cast<Key>(key);
}

std::string_view KeyName(Key key) {
  return IsValidKey(static_cast<int>(key)) ? std::string_view(T().byKey[static_cast<std::size_t>(key)].name)
                                           : std::string_view("None");
}

}  // namespace vg::input
