#include "platform/render/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace vg {

std::vector<uint8_t> EncodePng(int width, int height, int channels, std::span<const uint8_t> rows) {
  // Fast over small: screenshots of a full frame are taken while the game runs.
  stbi_write_png_compression_level = 2;
  stbi_write_force_png_filter = 1;
  std::vector<uint8_t> png;
  const auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
  };
  if (!stbi_write_png_to_func(append, &png, width, height, channels, rows.data(), width * channels))
    png.clear();
  return png;
}

}  // namespace vg
