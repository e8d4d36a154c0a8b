#include "platform/render/GUI.h"

#include <algorithm>
#include <cmath>

#include "platform/render/GUIEvent.h"
#include "platform/render/GUIRecorder.h"

namespace vg {
namespace {

struct State {
  int depth = 0;
  Color color = Color::white();
};

State& S() {
  static State state;
  return state;
}

Color Tinted(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The pass's event when it is of the type and for this control.
bool Takes(const Rect& rect, GUIEventType type) {
  const bool mine = GUIRecorder::TakesEvent(rect);  // every control counts, whatever the type
  return mine && GUIEvent::current().type() == type;
}

float Slider(const Rect& rect, float value, float start, float end, GUIDrawKind kind) {
  const float low = std::min(start, end);
  const float high = std::max(start, end);
  if (!std::isfinite(value)) value = low;
  value = std::clamp(value, low, high);
  GUIEvent& event = GUIEvent::current();
  if (Takes(rect, GUIEventType::MouseDrag) && event.hasSliderValue()) {
    const float moved = event.sliderValue();
    value = std::isfinite(moved) ? std::clamp(moved, low, high) : value;
    event.Use();
  }
  GUIRecorder::Record(kind, rect, {}, {}, S().color, 0, value);
  return value;
}

}  // namespace

int GUI::depth() { return S().depth; }
void GUI::SetDepth(int depth) { S().depth = depth; }
const Color& GUI::color() { return S().color; }
void GUI::SetColor(const Color& color) { S().color = color; }

void GUI::Label(const Rect& rect, std::string_view text) {
  GUIRecorder::Record(GUIDrawKind::Label, rect, text, {}, S().color, 0, 0.0f);
}

void GUI::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
  GUIRecorder::Record(GUIDrawKind::Label, rect, text, {}, Tinted(S().color, style.normal().textColor),
                      style.fontSize(), 0.0f);
}

void GUI::Label(const Rect& rect, const Ref<Texture>& image, const GUIStyle& style) {
  GUIRecorder::Record(GUIDrawKind::Label, rect, {}, image, Tinted(S().color, style.normal().textColor),
                      style.fontSize(), 0.0f);
}

bool GUI::Button(const Rect& rect, std::string_view text) {
  GUIRecorder::Record(GUIDrawKind::Button, rect, text, {}, S().color, 0, 0.0f);
  if (!Takes(rect, GUIEventType::MouseUp)) return false;
  GUIEvent::current().Use();
  return true;
}

void GUI::DrawTexture(const Rect& rect, const Ref<Texture>& texture) {
  GUIRecorder::Record(GUIDrawKind::Texture, rect, {}, texture, S().color, 0, 0.0f);
}

float GUI::HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue) {
  return Slider(rect, value, leftValue, rightValue, GUIDrawKind::HorizontalSlider);
}

float GUI::VerticalSlider(const Rect& rect, float value, float topValue, float bottomValue) {
  return Slider(rect, value, topValue, bottomValue, GUIDrawKind::VerticalSlider);
}

void GUI::Reset() { S() = State{}; }

}  // namespace vg
