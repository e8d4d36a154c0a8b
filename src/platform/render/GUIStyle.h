#pragma once

#include "platform/core/ClassBuilder.h"
#include "platform/core/Color.h"
#include "platform/render/Texture2D.h"

namespace vg {

// How a style draws in one state.
struct GUIStyleState {
  static void Reflect(ClassBuilder<GUIStyleState>& c) {
    c.Field("textColor", &GUIStyleState::textColor);
    c.Field("background", &GUIStyleState::background);
  }

  Color textColor = Color::white();
  Ref<Texture2D> background;  // drawn under the label's content; none by default
};

// The look of overlay GUI text: its font size (0: the default) and its normal state's text colour and
// background.
class GUIStyle {
 public:
  static void Reflect(ClassBuilder<GUIStyle>& c) {
    c.Field("fontSize", &GUIStyle::m_fontSize);
    c.Field("normal", &GUIStyle::m_normal);
  }

  GUIStyle() = default;

  int fontSize() const { return m_fontSize; }
  void SetFontSize(int size) { m_fontSize = size < 0 ? 0 : size; }
  GUIStyleState& normal() { return m_normal; }
  const GUIStyleState& normal() const { return m_normal; }

 private:
  int m_fontSize = 0;
  GUIStyleState m_normal;
};

}  // namespace vg
