// Any bytes as a layer names file: read or rejected with a message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/LayerNamesFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!vg::LayerNamesFile::Parse(text, "layers.json", error) && error.empty()) __builtin_trap();
  return 0;
}
