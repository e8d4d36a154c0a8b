#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButtonColor.h"

namespace vg::ui {

// A clickable control: a click (from the event camera) raises onClick with current set to it, unless
// the button is disabled.
class UIButton : public UIButtonColor {
 public:
  static void Reflect(ClassBuilder<UIButton>& c);

  bool isEnabled() const { return m_isEnabled; }
  void SetIsEnabled(bool enabled);
  static const Ref<UIButton>& current();

  Event<> onClick{"UIButton.onClick"};

  void OnClick();

 private:
  bool m_isEnabled = true;
  std::vector<EventDelegate> m_onClick;
};

}  // namespace vg::ui
