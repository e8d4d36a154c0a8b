#pragma once

#include <optional>
#include <string_view>

#include "platform/input/KeyCode.h"

namespace vg::input {

// The kit's keys. Their numbers are the kit's own (stored in bindings texts); each maps to engine key
// codes. Shift, Alt, Command and Control are either side's key.
enum class Key : int {
  None = 0,
  Shift,
  Alt,
  Command,
  Control,
  LeftShift,
  LeftAlt,
  LeftCommand,
  LeftControl,
  RightShift,
  RightAlt,
  RightCommand,
  RightControl,
  Escape = 13,
  F1 = 14,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Alpha0 = 26,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A = 36,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Backquote = 62,
  Minus,
  Equals,
  Backspace,
  Backslash,
  LeftBracket,
  RightBracket,
  Semicolon,
  Quote,
  Tab,
  Return = 72,
  Comma = 73,
  Period = 74,
  Slash = 75,
  Space = 76,
  Insert,
  Delete,
  Home,
  End,
  PageUp,
  PageDown,
  LeftArrow = 83,
  UpArrow,
  RightArrow,
  DownArrow,
  Pad0 = 87,
  Pad1,
  Pad2,
  Pad3,
  Pad4,
  Pad5,
  Pad6,
  Pad7,
  Pad8,
  Pad9,
  PadDivide = 97,
  PadMultiply,
  PadMinus,
  PadPlus,
  PadEnter,
  PadEquals,
  PadPeriod,
  CapsLock = 104,
  NumLock,
  ScrollLock,
  Pause,
  PrintScreen,
  Menu,
};

inline constexpr int kKeyLimit = 110;

bool IsValidKey(int value);
// Modifier keys (either side, or one side).
bool IsModifier(Key key);
// The engine key codes that press the key: one, or two for a modifier of either side.
struct KeyCodes {
  KeyCode first = KeyCode::None;
  KeyCode second = KeyCode::None;
};
KeyCodes KeyCodesOf(Key key);
// The kit key of an engine key code (one side's modifier for a modifier code); nullopt when none.
std::optional<Key> KeyOf(KeyCode code);
// A name shown to the player ("E", "Space", "Left Shift").
std::string_view KeyName(Key key);

}  // namespace vg::input
