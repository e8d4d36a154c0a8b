#pragma once

#include "platform/core/Object.h"

namespace vg {

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

// What every texture has: a size and how it is sampled. Headless, nothing is uploaded anywhere.
class Texture : public Object {
 public:
  int width() const { return m_width; }
  int height() const { return m_height; }
  TextureWrapMode wrapMode() const { return m_wrapMode; }
  void SetWrapMode(TextureWrapMode mode) { m_wrapMode = mode; }
  FilterMode filterMode() const { return m_filterMode; }
  void SetFilterMode(FilterMode mode) { m_filterMode = mode; }

 protected:
  Texture(int width, int height) : m_width(width), m_height(height) {}
  void SetSize(int width, int height) {
    m_width = width;
    m_height = height;
  }

 private:
  int m_width = 0;
  int m_height = 0;
  TextureWrapMode m_wrapMode = TextureWrapMode::Repeat;
  FilterMode m_filterMode = FilterMode::Bilinear;
};

}  // namespace vg
