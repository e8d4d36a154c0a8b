#include "services/ScreenFadeOverlay.h"

#include <fmt/format.h>
#include <cmath>

#include "platform/core/Core.h"
#include "platform/render/GUI.h"
#include "platform/render/Screen.h"

namespace vg {
namespace {

std::string Describe(const Color& color) {
  if (color == Color::black()) return "black";
  if (color == Color::clear()) return "clear";
  return fmt::format("({:g}, {:g}, {:g}, {:g})", color.r, color.g, color.b, color.a);
}

bool IsZero(const Color& c) { return c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f; }

}  // namespace

void ScreenFadeOverlay::Reflect(ClassBuilder<ScreenFadeOverlay>& c) {
  c.Field("style", &ScreenFadeOverlay::style);
  c.Field("texture", &ScreenFadeOverlay::texture);
  c.Field("currentColor", &ScreenFadeOverlay::currentColor);
  c.Field("targetColor", &ScreenFadeOverlay::targetColor);
  c.Field("fadeStep", &ScreenFadeOverlay::fadeStep);
  c.Field("guiDepth", &ScreenFadeOverlay::guiDepth);
  c.Field("fadeInTime", &ScreenFadeOverlay::fadeInTime);
  c.Field("fadeInOnStart", &ScreenFadeOverlay::fadeInOnStart);
}

void ScreenFadeOverlay::Awake() {
  // Float channels, so that the pixel holds the colour exactly.
  texture = Object::New<Texture2D>(1, 1, TextureFormat::RGBAFloat, false);
  style.normal().background = texture;
  ShowCurrent();
  if (!fadeInOnStart) return;
  SetColor(Color::black());
  if (fadeInTime > 0.0f) {
    targetColor = Color::clear();
    fadeStep = (targetColor - currentColor) / fadeInTime;
  } else {
    SetColor(Color::clear());
  }
}

void ScreenFadeOverlay::OnDestroy() { Object::Destroy(texture); }

void ScreenFadeOverlay::SetColor(const Color& color) {
  currentColor = color;
  ShowCurrent();
}

void ScreenFadeOverlay::FadeTo(const Color& target, float duration) {
  if (duration <= 0.0f) {
    RunTrace::Note("fade", fmt::format("to {} at once", Describe(target)));
    SetColor(target);
    return;
  }
  RunTrace::Note("fade", fmt::format("to {} over {:g} s", Describe(target), duration));
  targetColor = target;
  fadeStep = (target - currentColor) / duration;
}

void ScreenFadeOverlay::OnGUI() {
  // Every pass draws; only the frame's first moves the fade on.
  if (m_advancedFrame != Time::frameCount()) {
    m_advancedFrame = Time::frameCount();
    if (currentColor != targetColor) Advance(Time::deltaTime());
  }
  if (currentColor.a <= 0.0f) return;
  GUI::SetDepth(guiDepth);
  const Rect area(-10.0f, -10.0f, static_cast<float>(Screen::width() + 10),
                  static_cast<float>(Screen::height() + 10));
  GUI::Label(area, texture, style);
}

void ScreenFadeOverlay::ShowCurrent() {
  texture->SetPixel(0, 0, currentColor);
  texture->Apply();
}

void ScreenFadeOverlay::Advance(float dt) {
  if (fadeStep.a == 0.0f) {
    AdvanceChannels(dt);
    return;
  }
  // The end of a fade is decided by the alpha channel. A step that lands on the target ends it too, so
  // that a later SetColor does not pick the finished fade up again.
  if (std::fabs(currentColor.a - targetColor.a) < dt * std::fabs(fadeStep.a)) {
    currentColor = targetColor;
  } else {
    currentColor += fadeStep * dt;
  }
  if (currentColor == targetColor) {
    currentColor = targetColor;
    fadeStep = Color::clear();
  }
  ShowCurrent();
}

// A fade that keeps its alpha ends once every channel has reached or passed its target; a channel that
// does not move must already be there.
void ScreenFadeOverlay::AdvanceChannels(float dt) {
  if (IsZero(fadeStep)) return;
  bool reached = true;
  for (int i = 0; i < 4; ++i) {
    const float step = fadeStep[i];
    const float target = targetColor[i];
    float value = currentColor[i] + step * dt;
    if ((step > 0.0f && value >= target) || (step < 0.0f && value <= target)) value = target;
    reached = reached && value == target;
    currentColor[i] = value;
  }
  if (reached) {
    currentColor = targetColor;
    fadeStep = Color::clear();
  }
  ShowCurrent();
}

}  // namespace vg
