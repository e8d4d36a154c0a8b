#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/render/Texture.h"

namespace vg {

enum class GUIDrawKind : int { Label, Button, Texture, HorizontalSlider, VerticalSlider };

// One overlay GUI call of a frame's repaint pass.
struct GUIDraw {
  GUIDrawKind kind = GUIDrawKind::Label;
  Rect rect;
  std::string text;
  Ref<Texture> texture;
  Color color = Color::white();  // GUI.color, times the style's text colour for text
  int fontSize = 0;
  int depth = 0;
  float value = 0.0f;  // a slider's value
};

// What the overlay GUI drew in the last frame, and the clicks and slider moves that tests and the
// engine player inject for the next one. Each gets two OnGUI passes before the repaint: a layout pass,
// which finds the control drawn on top under the point (the lowest GUI depth; of equal depths the one
// drawn last), then the event's pass, in which only that control takes it.
class GUIRecorder {
 public:
  static std::span<const GUIDraw> draws();
  // The first draw of the kind whose text is the given one, or null.
  static const GUIDraw* Find(GUIDrawKind kind, std::string_view text);

  // A click at a point (pixels from the top left): the button on top under it returns true.
  static void InjectClick(Vector2 position);
  // The slider on top under the point returns the value (kept within its range).
  static void InjectSlider(Vector2 position, float value);

  // Engine side.
  static int passCount();                // the event passes of this frame, two per injected event
  static void BeginPass(int passIndex);  // -1: the repaint pass, which records
  // Called by every button and slider in its order: true when it is the one the pass's event is for.
  static bool TakesEvent(const Rect& rect);
  static void EndPasses();
  static void Record(GUIDrawKind kind, const Rect& rect, std::string_view text, const Ref<Texture>& texture,
                     const Color& color, int fontSize, float value);
  static bool recording();
  static void Reset();
};

}  // namespace vg
