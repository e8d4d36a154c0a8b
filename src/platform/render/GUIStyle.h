#pragma once

#include "platform/core/Color.h"

namespace vg {

// How a style draws in one state.
struct GUIStyleState {
  Color textColor = Color::white();
};

// The look of overlay GUI text: its font size (0: the default) and its normal state's text colour.
class GUIStyle {
 public:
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
