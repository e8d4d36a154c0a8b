#pragma once

#include <string>
#include <string_view>

namespace vg::input {

class PlayerActionSet;

// The bindings text of an action set, one line each, in the set's action order:
//
//   bindings 1
//   action jump
//   key 76          # Space
//   key 1+36        # Shift + A   (keys pressed together, joined by '+')
//   mouse 1         # Left Mouse Button
//   control 19      # A
//
// Numbers are the kit's Key, Mouse and InputControlType values; what follows '#' on a binding line is
// a note for people. An action name is the rest of its line, with '%', line feed and carriage return
// written as %25, %0A and %0D. Blank lines are skipped.
//
// Reading matches actions by name: each named action gets exactly the bindings listed under it (none
// when none are), actions the text does not name keep theirs, names the set lacks are skipped with a
// warning. At the first damaged line the read stops with an error naming the line; the actions read in
// full before it keep what was read, and the action the damage is in keeps the bindings it had.
std::string WriteBindingsText(const PlayerActionSet& set);
bool ReadBindingsText(std::string_view text, PlayerActionSet& set);

}  // namespace vg::input
