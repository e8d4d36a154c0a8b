#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace vg {

// What a player would notice during a run (a scene loaded, a subtitle shown, a save written, an
// achievement unlocked, health changed). Subsystems note it here; the engine player prints it. Nothing
// listens in tests unless a test subscribes.
class RunTrace {
 public:
  // kind: one short word ("scene", "save", "achievement", ...); text: what happened.
  static void Note(std::string_view kind, std::string_view text);
  static Event<std::string_view, std::string_view>& noted();
};

}  // namespace vg
