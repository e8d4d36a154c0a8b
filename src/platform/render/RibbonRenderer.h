#pragma once

#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

namespace vg {

// What line and trail renderers share: a width and a colour going from the start to the end.
class RibbonRenderer : public Renderer {
 public:
  static void Reflect(ClassBuilder<RibbonRenderer>& c);

  float startWidth() const { return m_startWidth; }
  void SetStartWidth(float width) { m_startWidth = width; }
  float endWidth() const { return m_endWidth; }
  void SetEndWidth(float width) { m_endWidth = width; }
  const Color& startColor() const { return m_startColor; }
  void SetStartColor(const Color& color) { m_startColor = color; }
  const Color& endColor() const { return m_endColor; }
  void SetEndColor(const Color& color) { m_endColor = color; }

 protected:
  RibbonRenderer() = default;

 private:
  float m_startWidth = 1.0f;
  float m_endWidth = 1.0f;
  Color m_startColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color m_endColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace vg
