#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UISprite.h"

namespace vg::ui {

// A bar filled from empty (0) to full (1): its foreground sprite's fill follows the value. A change
// raises onChange with current set to this bar; an equal value raises nothing.
class UIProgressBar : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<UIProgressBar>& c);

  float value() const { return m_value; }
  void SetValue(float value);  // 0 to 1
  const Ref<UISprite>& foregroundWidget() const { return m_foreground; }
  void SetForegroundWidget(const Ref<UISprite>& sprite);

  // The bar whose change is being raised.
  static const Ref<UIProgressBar>& current();

  Event<> onChange{"UIProgressBar.onChange"};

  void Awake() override;

 private:
  void ShowValue();

  float m_value = 1.0f;
  Ref<UISprite> m_foreground;
  std::vector<EventDelegate> m_onChange;
};

}  // namespace vg::ui
