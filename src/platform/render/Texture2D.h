#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Color32.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureFormat.h"

namespace vg {

// An image with its pixels kept on the CPU side in its format. Pixel (x, y) counts from the lower left;
// arrays hold rows from the bottom, pixel (x, y) at y * width + x. Nothing is uploaded: Apply only
// counts, so that tests can see that a change was made visible.
class Texture2D final : public Texture {
 public:
  static constexpr int kMaxSize = 16384;

  // A size outside [0, kMaxSize] or an unknown format is refused with a warning: the texture is empty.
  Texture2D(int width = 0, int height = 0);
  Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear = false);

  TextureFormat format() const { return m_format; }
  bool linear() const { return m_linear; }
  int mipmapCount() const;
  // A texture that is not readable refuses pixel access with a ScriptError (message "... is not
  // readable ..."), as the engine's own exception. Apply(..., true) makes it so.
  bool isReadable() const { return m_readable; }
  void SetIsReadable(bool readable) { m_readable = readable; }

  // Outside the texture a read follows the wrap mode; a write is ignored (shape drawing clips this way).
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);

  // Whole and block reads and writes. A block that is not wholly inside the texture, or an array whose
  // length is not the block's, writes nothing, reads nothing (empty result / false) and logs a warning.
  std::vector<Color> GetPixels() const;
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  bool GetPixels(int x, int y, int blockWidth, int blockHeight, std::span<Color> out) const;
  bool SetPixels(std::span<const Color> colors);
  bool SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
  std::vector<Color32> GetPixels32() const;
  bool GetPixels32(std::span<Color32> out) const;
  bool SetPixels32(std::span<const Color32> colors);
  bool SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors);

  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  // How many times Apply ran.
  int appliedVersion() const { return m_appliedVersion; }

  // New storage of the new size (pixels cleared to 0); a bad size or format is refused with a warning.
  bool Resize(int width, int height);
  bool Resize(int width, int height, TextureFormat format, bool hasMipMap);

  // The pixels as the format stores them, rows from the bottom.
  std::span<const uint8_t> GetRawTextureData() const { return m_data; }
  // PNG bytes (8 bits per channel, RGB for RGB24, RGBA otherwise); empty for an empty texture.
  std::vector<uint8_t> EncodeToPNG() const;

 protected:
  Object* CloneAsset() const override;

 private:
  bool Allocate(int width, int height, TextureFormat format, bool mipChain, const char* what);
  void RequireReadable(const char* operation) const;
  bool BlockInside(int x, int y, int w, int h, std::size_t given, const char* operation) const;
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)) *
           m_codec->bytesPerPixel;
  }
  template <class C>
  bool ReadBlock(int x, int y, int w, int h, std::span<C> out, const char* operation) const;
  template <class C>
  bool WriteBlock(int x, int y, int w, int h, std::span<const C> colors, const char* operation);

  TextureFormat m_format = TextureFormat::RGBA32;
  const PixelCodec* m_codec = nullptr;
  bool m_mipChain = true;
  bool m_linear = false;
  bool m_readable = true;
  int m_appliedVersion = 0;
  std::vector<uint8_t> m_data;
};

}  // namespace vg
