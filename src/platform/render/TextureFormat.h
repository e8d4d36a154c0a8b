#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Color32.h"

namespace vg {

// The engine's format numbers, so that stored settings and logs read the same.
enum class TextureFormat {
  Alpha8 = 1,
  RGB24 = 3,
  RGBA32 = 4,
  ARGB32 = 5,
  RGBAHalf = 17,
  RGBAFloat = 20,
  R8 = 63,
};

// How one pixel of a format is laid out in memory. 8-bit channels store clamp(v, 0, 1) rounded to
// 1/255; half and float channels keep the value (half rounds to the nearest half).
// The 32-bit variants skip the float round trip for 8-bit colours.
struct PixelCodec {
  std::size_t bytesPerPixel;
  void (*encode)(const Color& c, uint8_t* out);
  Color (*decode)(const uint8_t* in);
  void (*encode32)(Color32 c, uint8_t* out);
  Color32 (*decode32)(const uint8_t* in);
};

const PixelCodec& CodecOf(TextureFormat format);
bool IsKnownFormat(TextureFormat format);
const char* FormatName(TextureFormat format);
// False for a name that is not one of the formats above.
bool FormatFromName(std::string_view name, TextureFormat& format);

uint16_t FloatToHalf(float value);
float HalfToFloat(uint16_t half);

}  // namespace vg
