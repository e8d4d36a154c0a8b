#include "platform/render/Texture2D.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/ScriptError.h"
#include "platform/render/PngWriter.h"

namespace vg {
namespace {

int Wrap(int v, int size, TextureWrapMode mode) {
  if (v >= 0 && v < size) return v;
  switch (mode) {
    case TextureWrapMode::Repeat: {
      const int r = v % size;
      return r < 0 ? r + size : r;
    }
    case TextureWrapMode::Mirror: {
      const int period = 2 * size;
      int r = v % period;
      if (r < 0) r += period;
      return r < size ? r : period - 1 - r;
    }
    case TextureWrapMode::MirrorOnce: {
      const int m = v < 0 ? -1 - v : v;
      return m < size ? m : size - 1;
    }
    case TextureWrapMode::Clamp:
      break;
  }
  return v < 0 ? 0 : size - 1;
}

static_assert(sizeof(Color32) == 4, "RGBA32 rows are copied as Color32 arrays");

// Per-pixel conversions of a block; 8-bit colours in RGBA32 copy whole rows.
template <class C>
void DecodeRow(const PixelCodec& codec, TextureFormat format, const uint8_t* from, C* to, int count) {
  if constexpr (std::is_same_v<C, Color32>) {
    if (format == TextureFormat::RGBA32) {
      std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(Color32));
      return;
    }
    for (int i = 0; i < count; ++i, from += codec.bytesPerPixel) to[i] = codec.decode32(from);
  } else {
    (void)format;
    for (int i = 0; i < count; ++i, from += codec.bytesPerPixel) to[i] = codec.decode(from);
  }
}

template <class C>
void EncodeRow(const PixelCodec& codec, TextureFormat format, const C* from, uint8_t* to, int count) {
  if constexpr (std::is_same_v<C, Color32>) {
    if (format == TextureFormat::RGBA32) {
      std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(Color32));
      return;
    }
    for (int i = 0; i < count; ++i, to += codec.bytesPerPixel) codec.encode32(from[i], to);
  } else {
    (void)format;
    for (int i = 0; i < count; ++i, to += codec.bytesPerPixel) codec.encode(from[i], to);
  }
}

}  // namespace

Texture2D::Texture2D(int width, int height) : Texture2D(width, height, TextureFormat::RGBA32, true) {}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : Texture(0, 0), m_linear(linear) {
  m_codec = &CodecOf(TextureFormat::RGBA32);
  Allocate(width, height, format, mipChain, "new Texture2D");
}

bool Texture2D::Allocate(int width, int height, TextureFormat format, bool mipChain, const char* what) {
  if (width < 0 || height < 0 || width > kMaxSize || height > kMaxSize || !IsKnownFormat(format)) {
    Debug::LogWarning(fmt::format("{}: size {} x {} in format {} refused (sizes 0 to {})", what, width,
                                  height, static_cast<int>(format), kMaxSize),
                      this);
    return false;
  }
  m_format = format;
  m_codec = &CodecOf(format);
  m_mipChain = mipChain;
  SetSize(width, height);
  m_data.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * m_codec->bytesPerPixel,
                uint8_t{0});
  return true;
}

int Texture2D::mipmapCount() const {
  if (!m_mipChain) return 1;
  const unsigned largest = static_cast<unsigned>(std::max(width(), height()));
  return largest == 0 ? 1 : static_cast<int>(std::bit_width(largest));
}

void Texture2D::RequireReadable(const char* operation) const {
  if (!m_readable) {
    throw ScriptError(
        fmt::format("Texture2D.{}: texture '{}' is not readable; its pixels are not kept "
                    "for scripts",
                    operation, name()));
  }
}

bool Texture2D::BlockInside(int x, int y, int w, int h, std::size_t given, const char* operation) const {
  const bool inside = x >= 0 && y >= 0 && w >= 0 && h >= 0 && static_cast<int64_t>(x) + w <= width() &&
                      static_cast<int64_t>(y) + h <= height();
  if (!inside) {
    Debug::LogWarning(fmt::format("Texture2D.{}: block ({}, {}) size {} x {} is not inside texture '{}' of "
                                  "{} x {}; nothing done",
                                  operation, x, y, w, h, name(), width(), height()),
                      this);
    return false;
  }
  const std::size_t needed = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  if (given != needed) {
    Debug::LogWarning(fmt::format("Texture2D.{}: {} pixels given for a block of {} x {} in texture '{}'; "
                                  "nothing done",
                                  operation, given, w, h, name()),
                      this);
    return false;
  }
  return true;
}

Color Texture2D::GetPixel(int x, int y) const {
  RequireReadable("GetPixel");
  if (width() == 0 || height() == 0) return Color();
  return m_codec->decode(&m_data[Offset(Wrap(x, width(), wrapMode()), Wrap(y, height(), wrapMode()))]);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  RequireReadable("SetPixel");
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  m_codec->encode(color, &m_data[Offset(x, y)]);
}

template <class C>
bool Texture2D::ReadBlock(int x, int y, int w, int h, std::span<C> out, const char* operation) const {
  RequireReadable(operation);
  if (!BlockInside(x, y, w, h, out.size(), operation)) return false;
  if (w == 0) return true;
  for (int row = 0; row < h; ++row) {
    DecodeRow(*m_codec, m_format, &m_data[Offset(x, y + row)],
              out.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(w), w);
  }
  return true;
}

template <class C>
bool Texture2D::WriteBlock(int x, int y, int w, int h, std::span<const C> colors, const char* operation) {
  RequireReadable(operation);
  if (!BlockInside(x, y, w, h, colors.size(), operation)) return false;
  if (w == 0) return true;
  for (int row = 0; row < h; ++row) {
    EncodeRow(*m_codec, m_format, colors.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(w),
              &m_data[Offset(x, y + row)], w);
  }
  return true;
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width(), height()); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
  RequireReadable("GetPixels");
  std::vector<Color> out;
  if (!BlockInside(x, y, blockWidth, blockHeight,
                   static_cast<std::size_t>(std::max(blockWidth, 0)) *
                       static_cast<std::size_t>(std::max(blockHeight, 0)),
                   "GetPixels")) {
    return out;
  }
  out.resize(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight));
  ReadBlock<Color>(x, y, blockWidth, blockHeight, out, "GetPixels");
  return out;
}

bool Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight, std::span<Color> out) const {
  return ReadBlock<Color>(x, y, blockWidth, blockHeight, out, "GetPixels");
}

bool Texture2D::SetPixels(std::span<const Color> colors) {
  return WriteBlock<Color>(0, 0, width(), height(), colors, "SetPixels");
}

bool Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
  return WriteBlock<Color>(x, y, blockWidth, blockHeight, colors, "SetPixels");
}

std::vector<Color32> Texture2D::GetPixels32() const {
  RequireReadable("GetPixels32");
  std::vector<Color32> out(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()));
  ReadBlock<Color32>(0, 0, width(), height(), out, "GetPixels32");
  return out;
}

bool Texture2D::GetPixels32(std::span<Color32> out) const {
  return ReadBlock<Color32>(0, 0, width(), height(), out, "GetPixels32");
}

bool Texture2D::SetPixels32(std::span<const Color32> colors) {
  return WriteBlock<Color32>(0, 0, width(), height(), colors, "SetPixels32");
}

bool Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors) {
  return WriteBlock<Color32>(x, y, blockWidth, blockHeight, colors, "SetPixels32");
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
  (void)updateMipmaps;  // nothing is sampled, so there is no mip chain to rebuild
  ++m_appliedVersion;
  if (makeNoLongerReadable) m_readable = false;
}

bool Texture2D::Resize(int width, int height) { return Resize(width, height, m_format, m_mipChain); }

bool Texture2D::Resize(int width, int height, TextureFormat format, bool hasMipMap) {
  return Allocate(width, height, format, hasMipMap, "Texture2D.Resize");
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  RequireReadable("EncodeToPNG");
  if (width() == 0 || height() == 0) return {};
  const int channels = m_format == TextureFormat::RGB24 ? 3 : 4;
  // PNG rows go from the top.
  std::vector<uint8_t> rows(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) *
                            static_cast<std::size_t>(channels));
  uint8_t* to = rows.data();
  for (int y = height() - 1; y >= 0; --y) {
    const uint8_t* from = &m_data[Offset(0, y)];
    for (int x = 0; x < width(); ++x, from += m_codec->bytesPerPixel) {
      const Color32 c = m_codec->decode32(from);
      *to++ = c.r, *to++ = c.g, *to++ = c.b;
      if (channels == 4) *to++ = c.a;
    }
  }
  return EncodePng(width(), height(), channels, rows);
}

Object* Texture2D::CloneAsset() const {
  auto* copy = new Texture2D(width(), height(), m_format, m_mipChain, m_linear);
  copy->m_data = m_data;
  copy->m_readable = m_readable;
  copy->SetWrapMode(wrapMode());
  copy->SetFilterMode(filterMode());
  copy->SetHideFlags(hideFlags());
  return copy;
}

}  // namespace vg
