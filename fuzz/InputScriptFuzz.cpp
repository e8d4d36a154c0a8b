// Any bytes as an input script: read or rejected with a message, never a crash; events come out in time
// order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto script = vg::input::InputScript::Parse(text, "fuzz.input", error);
  if (!script) {
    // Rejected words are shown escaped: no control character reaches the message.
    if (error.empty()) __builtin_trap();
    for (const char c : error) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) __builtin_trap();
    }
    return 0;
  }
  for (std::size_t i = 1; i < script->events().size(); ++i) {
    if (script->events()[i].time < script->events()[i - 1].time) __builtin_trap();
  }
  return 0;
}
