#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/ui/EventDelegate.h"

namespace vg::ui {

enum class UITweenStyle : int { Once = 0, Loop = 1, PingPong = 2 };

// Moves a value from its start to its end over a duration while enabled, in real time unless told
// otherwise (so fades go on while the game is slowed or paused). A Once tween disables itself at the
// end and raises onFinished.
class UITweener : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<UITweener>& c);

  float duration() const { return m_duration; }
  void SetDuration(float seconds) { m_duration = seconds; }
  float delay() const { return m_delay; }
  void SetDelay(float seconds) { m_delay = seconds; }
  UITweenStyle style() const { return m_style; }
  void SetStyle(UITweenStyle style) { m_style = style; }
  bool ignoreTimeScale() const { return m_ignoreTimeScale; }
  void SetIgnoreTimeScale(bool value) { m_ignoreTimeScale = value; }
  // 0 at the start, 1 at the end.
  float tweenFactor() const { return m_factor; }
  bool forward() const { return m_direction > 0.0f; }

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Back to the start of the direction it plays in (and shows it).
  void ResetToBeginning();
  void Sample(float factor);

  Event<> onFinished{"UITweener.onFinished"};

  void Update() override;

 protected:
  UITweener() = default;
  virtual void OnUpdate(float factor) = 0;

 private:
  float m_duration = 1.0f;
  float m_delay = 0.0f;
  UITweenStyle m_style = UITweenStyle::Once;
  bool m_ignoreTimeScale = true;
  float m_factor = 0.0f;
  float m_direction = 1.0f;
  float m_waited = 0.0f;
  std::vector<EventDelegate> m_onFinished;
};

}  // namespace vg::ui
