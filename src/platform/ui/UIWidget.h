#pragma once

#include "platform/core/Color.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}

namespace vg::ui {

enum class UIWidgetPivot : int {
  TopLeft = 0,
  Top = 1,
  TopRight = 2,
  Left = 3,
  Center = 4,
  Right = 5,
  BottomLeft = 6,
  Bottom = 7,
  BottomRight = 8,
};

// What labels, sprites and textures share: a size in pixels that never drops below the widget's
// minimum, a colour whose alpha fades it (times its panel's alpha), a pivot and a depth.
class UIWidget : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<UIWidget>& c);

  const Color& color() const { return m_color; }
  void SetColor(const Color& color) { m_color = color; }
  float alpha() const { return m_color.a; }
  void SetAlpha(float alpha) { m_color.a = alpha; }
  // The alpha a player sees: the widget's times that of the panels above it.
  float finalAlpha() const;
  // Enabled, active and not faded out.
  bool isVisible() const;

  int width() const { return m_width; }
  void SetWidth(int width);  // raised to minWidth
  int height() const { return m_height; }
  void SetHeight(int height);  // raised to minHeight
  // The smallest size the widget can be drawn at (a sprite's borders, say).
  int minWidth() const { return m_minWidth; }
  void SetMinWidth(int minWidth);  // the width follows when below
  int minHeight() const { return m_minHeight; }
  void SetMinHeight(int minHeight);
  UIWidgetPivot pivot() const { return m_pivot; }
  void SetPivot(UIWidgetPivot pivot) { m_pivot = pivot; }
  int depth() const { return m_depth; }
  void SetDepth(int depth) { m_depth = depth; }

  void Awake() override;  // a scene's size below the minimum is raised too

 protected:
  UIWidget() = default;

 private:
  Color m_color = Color::white();
  int m_width = 100;
  int m_height = 100;
  int m_minWidth = 2;
  int m_minHeight = 2;
  UIWidgetPivot m_pivot = UIWidgetPivot::Center;
  int m_depth = 0;
};

}  // namespace vg::ui
