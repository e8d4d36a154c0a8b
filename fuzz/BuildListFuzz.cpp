// Any bytes as a build list: read or rejected with a message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/BuildList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // A message is one line whatever names the file holds.
  if (!vg::BuildList::Parse(text, "build.json", "content", error) &&
      (error.empty() || error.find('\n') != std::string::npos))
    __builtin_trap();
  return 0;
}
