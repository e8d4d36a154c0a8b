#pragma once

#include <string>
#include <string_view>

#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInput.h"

namespace vg::app {

// Hands a run's input script to the scripted input device: each event at its time, with a trace line.
// Keys go by their key-code names ("Space", "Mouse0", "JoystickButton0"), controller controls by
// theirs ("Action1", "LeftStickRight", "Start") to a scripted controller, attached before the first
// frame when the script uses one. A name that is neither is an error naming its line; nothing is
// scheduled then.
bool ScheduleInputScript(const input::InputScript& script, std::string_view fileName,
                         input::ScriptedInput& device, std::string& error);

}  // namespace vg::app
