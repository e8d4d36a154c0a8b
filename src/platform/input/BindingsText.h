#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vg::input {

class PlayerActionSet;

// The bindings text of an action set, one line each, in the set's action order, closed by an end
// marker so that a text cut short is told from a whole one:
//
//   bindings 2
//   action jump
//   key 76          # Space
//   key 1+36        # Shift + A   (keys pressed together, joined by '+')
//   mouse 1         # Left Mouse Button
//   control 19      # A
//   end
//
// Numbers are the kit's Key, Mouse and InputControlType values; what follows '#' on a binding line is
// a note for people. An action name is the rest of its line, with '%', line feed and carriage return
// written as %25, %0A and %0D. Blank lines are skipped. Texts of version 1 (written before the end
// marker) read as whole without it. A text holds at most kLongestBindingsText bytes.
//
// Reading matches actions by name: each named action gets exactly the bindings listed under it (none
// when none are), actions the text does not name keep theirs, names the set lacks are skipped with a
// warning. A damaged text (no header, an unknown version, a line that is no binding, a key, mouse or
// control number out of range, a cut before the end marker, lines after it, an oversized text) logs one
// error naming its first damaged line and gives false; every action it does not give a readable
// binding keeps the bindings it had: the actions with a damaged line, the last one before a cut, those
// listed without bindings, those not named, and all of them when the header is wrong.
inline constexpr std::size_t kLongestBindingsText = 64 * 1024;
std::string WriteBindingsText(const PlayerActionSet& set);
bool ReadBindingsText(std::string_view text, PlayerActionSet& set);

}  // namespace vg::input
