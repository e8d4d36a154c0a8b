#pragma once

#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/render/GUIStyle.h"
#include "platform/render/Texture.h"

namespace vg {

// The engine's immediate-mode overlay, called from OnGUI. Rectangles are in pixels from the top left.
// Headless, the repaint pass records every call (GUIRecorder) and injected events drive the controls.
class GUI {
 public:
  // Lower depths draw over higher ones; each draw records the depth in force when it was made.
  static int depth();
  static void SetDepth(int depth);
  static const Color& color();
  static void SetColor(const Color& color);

  static void Label(const Rect& rect, std::string_view text);
  static void Label(const Rect& rect, std::string_view text, const GUIStyle& style);
  // An image as the label's content (recorded as the draw's texture).
  static void Label(const Rect& rect, const Ref<Texture>& image, const GUIStyle& style);
  // True in the pass of a click inside the rectangle.
  static bool Button(const Rect& rect, std::string_view text);
  static void DrawTexture(const Rect& rect, const Ref<Texture>& texture);
  // The value, or the one a slider move inside the rectangle sets, kept between the two ends.
  static float HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue);
  static float VerticalSlider(const Rect& rect, float value, float topValue, float bottomValue);

  static void Reset();
};

}  // namespace vg
