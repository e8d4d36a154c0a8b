#include "platform/render/TextureFormat.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "platform/core/Color32.h"

namespace vg {
namespace {

uint8_t Byte(float v) { return Color32(Color(v, 0.0f, 0.0f, 0.0f)).r; }
float Unit(uint8_t b) { return b / 255.0f; }

void EncodeRGBA32(const Color& c, uint8_t* out) {
  const Color32 q(c);
  out[0] = q.r, out[1] = q.g, out[2] = q.b, out[3] = q.a;
}
Color DecodeRGBA32(const uint8_t* in) { return {Unit(in[0]), Unit(in[1]), Unit(in[2]), Unit(in[3])}; }

void EncodeARGB32(const Color& c, uint8_t* out) {
  const Color32 q(c);
  out[0] = q.a, out[1] = q.r, out[2] = q.g, out[3] = q.b;
}
Color DecodeARGB32(const uint8_t* in) { return {Unit(in[1]), Unit(in[2]), Unit(in[3]), Unit(in[0])}; }

void EncodeRGB24(const Color& c, uint8_t* out) {
  const Color32 q(c);
  out[0] = q.r, out[1] = q.g, out[2] = q.b;
}
Color DecodeRGB24(const uint8_t* in) { return {Unit(in[0]), Unit(in[1]), Unit(in[2]), 1.0f}; }

// Alpha-only pixels read as white with their alpha, red-only pixels as opaque red.
void EncodeAlpha8(const Color& c, uint8_t* out) { out[0] = Byte(c.a); }
Color DecodeAlpha8(const uint8_t* in) { return {1.0f, 1.0f, 1.0f, Unit(in[0])}; }
void EncodeR8(const Color& c, uint8_t* out) { out[0] = Byte(c.r); }
Color DecodeR8(const uint8_t* in) { return {Unit(in[0]), 0.0f, 0.0f, 1.0f}; }

void EncodeHalf(const Color& c, uint8_t* out) {
  const uint16_t h[4] = {FloatToHalf(c.r), FloatToHalf(c.g), FloatToHalf(c.b), FloatToHalf(c.a)};
  std::memcpy(out, h, sizeof h);
}
Color DecodeHalf(const uint8_t* in) {
  uint16_t h[4];
  std::memcpy(h, in, sizeof h);
  return {HalfToFloat(h[0]), HalfToFloat(h[1]), HalfToFloat(h[2]), HalfToFloat(h[3])};
}

void EncodeFloat(const Color& c, uint8_t* out) {
  const float f[4] = {c.r, c.g, c.b, c.a};
  std::memcpy(out, f, sizeof f);
}
Color DecodeFloat(const uint8_t* in) {
  float f[4];
  std::memcpy(f, in, sizeof f);
  return {f[0], f[1], f[2], f[3]};
}

void EncodeRGBA32x(Color32 c, uint8_t* out) { out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a; }
Color32 DecodeRGBA32x(const uint8_t* in) { return {in[0], in[1], in[2], in[3]}; }
void EncodeARGB32x(Color32 c, uint8_t* out) { out[0] = c.a, out[1] = c.r, out[2] = c.g, out[3] = c.b; }
Color32 DecodeARGB32x(const uint8_t* in) { return {in[1], in[2], in[3], in[0]}; }
void EncodeRGB24x(Color32 c, uint8_t* out) { out[0] = c.r, out[1] = c.g, out[2] = c.b; }
Color32 DecodeRGB24x(const uint8_t* in) { return {in[0], in[1], in[2], 255}; }
void EncodeAlpha8x(Color32 c, uint8_t* out) { out[0] = c.a; }
Color32 DecodeAlpha8x(const uint8_t* in) { return {255, 255, 255, in[0]}; }
void EncodeR8x(Color32 c, uint8_t* out) { out[0] = c.r; }
Color32 DecodeR8x(const uint8_t* in) { return {in[0], 0, 0, 255}; }

// Float formats take 8-bit colours through their float value.
template <void (*Encode)(const Color&, uint8_t*)>
void EncodeVia(Color32 c, uint8_t* out) {
  Encode(c, out);
}
template <Color (*Decode)(const uint8_t*)>
Color32 DecodeVia(const uint8_t* in) {
  return Color32(Decode(in));
}

constexpr PixelCodec kRGBA32{4, EncodeRGBA32, DecodeRGBA32, EncodeRGBA32x, DecodeRGBA32x};
constexpr PixelCodec kARGB32{4, EncodeARGB32, DecodeARGB32, EncodeARGB32x, DecodeARGB32x};
constexpr PixelCodec kRGB24{3, EncodeRGB24, DecodeRGB24, EncodeRGB24x, DecodeRGB24x};
constexpr PixelCodec kAlpha8{1, EncodeAlpha8, DecodeAlpha8, EncodeAlpha8x, DecodeAlpha8x};
constexpr PixelCodec kR8{1, EncodeR8, DecodeR8, EncodeR8x, DecodeR8x};
constexpr PixelCodec kHalf{8, EncodeHalf, DecodeHalf, EncodeVia<EncodeHalf>, DecodeVia<DecodeHalf>};
constexpr PixelCodec kFloat{16, EncodeFloat, DecodeFloat, EncodeVia<EncodeFloat>, DecodeVia<DecodeFloat>};

}  // namespace

namespace {

struct FormatEntry {
  TextureFormat format;
  const char* name;
  const PixelCodec* codec;
};

constexpr FormatEntry kFormats[] = {
    {TextureFormat::Alpha8, "Alpha8", &kAlpha8},      {TextureFormat::R8, "R8", &kR8},
    {TextureFormat::RGB24, "RGB24", &kRGB24},         {TextureFormat::RGBA32, "RGBA32", &kRGBA32},
    {TextureFormat::ARGB32, "ARGB32", &kARGB32},      {TextureFormat::RGBAHalf, "RGBAHalf", &kHalf},
    {TextureFormat::RGBAFloat, "RGBAFloat", &kFloat},
};

const FormatEntry* EntryOf(TextureFormat format) {
  for (const FormatEntry& e : kFormats) {
    if (e.format == format) return &e;
  }
  return nullptr;
}

}  // namespace

bool IsKnownFormat(TextureFormat format) { return EntryOf(format) != nullptr; }

const PixelCodec& CodecOf(TextureFormat format) {
  const FormatEntry* e = EntryOf(format);
  return e ? *e->codec : kRGBA32;
}

const char* FormatName(TextureFormat format) {
  const FormatEntry* e = EntryOf(format);
  return e ? e->name : "unknown";
}

bool FormatFromName(std::string_view name, TextureFormat& format) {
  for (const FormatEntry& e : kFormats) {
    if (name == e.name) {
      format = e.format;
      return true;
    }
  }
  return false;
}

// IEEE 754 binary16, rounding to nearest even; values past the range become infinity, NaN stays NaN.
uint16_t FloatToHalf(float value) {
  const uint32_t f = std::bit_cast<uint32_t>(value);
  const uint32_t sign = (f >> 16) & 0x8000u;
  const uint32_t absBits = f & 0x7FFFFFFFu;
  if (absBits >= 0x7F800000u)
    return static_cast<uint16_t>(sign | (absBits > 0x7F800000u ? 0x7E00u : 0x7C00u));
  if (absBits >= 0x477FF000u) return static_cast<uint16_t>(sign | 0x7C00u);  // rounds past 65504
  if (absBits < 0x38800000u) {
    // Subnormal half (or zero): shift the full mantissa into place with rounding.
    if (absBits < 0x33000000u) return static_cast<uint16_t>(sign);
    const uint32_t exponent = absBits >> 23;
    const uint32_t mantissa = (absBits & 0x7FFFFFu) | 0x800000u;
    const uint32_t shift = 126u - exponent;
    uint32_t half = mantissa >> shift;
    const uint32_t rest = mantissa & ((1u << shift) - 1u);
    const uint32_t halfway = 1u << (shift - 1u);
    if (rest > halfway || (rest == halfway && (half & 1u))) ++half;
    return static_cast<uint16_t>(sign | half);
  }
  uint32_t half = ((absBits - 0x38000000u) >> 13);
  const uint32_t rest = absBits & 0x1FFFu;
  if (rest > 0x1000u || (rest == 0x1000u && (half & 1u))) ++half;
  return static_cast<uint16_t>(sign | half);
}

float HalfToFloat(uint16_t half) {
  const uint32_t sign = (half & 0x8000u) << 16;
  const uint32_t exponent = (half >> 10) & 0x1Fu;
  uint32_t mantissa = half & 0x3FFu;
  if (exponent == 0x1F) return std::bit_cast<float>(sign | 0x7F800000u | (mantissa << 13));
  if (exponent == 0) {
    if (mantissa == 0) return std::bit_cast<float>(sign);
    // Subnormal: normalise.
    int e = -1;
    do {
      ++e;
      mantissa <<= 1;
    } while ((mantissa & 0x400u) == 0);
    return std::bit_cast<float>(sign | ((112u - static_cast<uint32_t>(e)) << 23) |
                                ((mantissa & 0x3FFu) << 13));
  }
  return std::bit_cast<float>(sign | ((exponent + 112u) << 23) | (mantissa << 13));
}

}  // namespace vg
