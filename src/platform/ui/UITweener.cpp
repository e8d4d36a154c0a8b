#include "platform/ui/UITweener.h"

#include <cmath>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

namespace vg::ui {

void UITweener::Reflect(ClassBuilder<UITweener>& c) {
  c.Field("duration", &UITweener::m_duration);
  c.Field("delay", &UITweener::m_delay);
  c.Field("style", &UITweener::m_style);
  c.Field("ignoreTimeScale", &UITweener::m_ignoreTimeScale);
  c.Field("onFinished", &UITweener::m_onFinished);
  c.Method("PlayForward", &UITweener::PlayForward);
  c.Method("PlayReverse", &UITweener::PlayReverse);
}

void UITweener::Play(bool forward) {
  m_direction = forward ? 1.0f : -1.0f;
  m_waited = 0.0f;
  SetEnabled(true);
}

void UITweener::ResetToBeginning() {
  m_factor = m_direction > 0.0f ? 0.0f : 1.0f;
  m_waited = 0.0f;
  Sample(m_factor);
}

void UITweener::Sample(float factor) {
  m_factor = Mathf::Clamp01(factor);
  OnUpdate(m_factor);
}

void UITweener::Update() {
  const float dt = m_ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (m_waited < m_delay) {
    m_waited += dt;
    return;
  }
  const float step = m_duration > 0.0f ? dt / m_duration : 1.0f;
  float factor = m_factor + step * m_direction;
  bool finished = false;
  switch (m_style) {
    case UITweenStyle::Once:
      finished = factor >= 1.0f || factor <= 0.0f;
      break;
    case UITweenStyle::Loop:
      factor = factor - std::floor(factor);
      break;
    case UITweenStyle::PingPong:
      if (factor > 1.0f || factor < 0.0f) {
        factor = factor > 1.0f ? 2.0f - factor : -factor;
        m_direction = -m_direction;
      }
      break;
  }
  Sample(factor);
  if (finished) {
    SetEnabled(false);
    RaiseNotice(onFinished, m_onFinished);
  }
}

}  // namespace vg::ui
