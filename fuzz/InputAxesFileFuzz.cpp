// Any bytes as an axes file: read or rejected with a message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/InputAxesFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!vg::input::InputAxesFile::Parse(text, "axes.json", error) && error.empty()) __builtin_trap();
  return 0;
}
