#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vg {

// PNG bytes of 8-bit pixels with `channels` channels per pixel, rows from the top; empty on failure.
std::vector<uint8_t> EncodePng(int width, int height, int channels, std::span<const uint8_t> rows);

}  // namespace vg
