// The preferences reader over any bytes: it must never crash, and whatever it accepts must come back
// the same through a write and a second read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/PrefsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  vg::PrefMap values;
  std::string error;
  if (!vg::PrefsFile::Parse(bytes, values, error)) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();  // one line, always
    return 0;
  }
  const std::string written = vg::PrefsFile::Serialize(values);
  vg::PrefMap again;
  if (!vg::PrefsFile::Parse(written, again, error) || vg::PrefsFile::Serialize(again) != written)
    std::abort();
  return 0;
}
