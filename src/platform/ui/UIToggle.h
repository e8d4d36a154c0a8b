#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIWidget.h"

namespace vg::ui {

// An on/off switch; its check mark shows while it is on. Setting the value it has raises nothing, so a
// handler may set its own toggle again.
class UIToggle : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<UIToggle>& c);

  bool value() const { return m_value; }
  void SetValue(bool value);
  const Ref<UIWidget>& activeSprite() const { return m_activeSprite; }
  void SetActiveSprite(const Ref<UIWidget>& sprite);
  static const Ref<UIToggle>& current();

  Event<> onChange{"UIToggle.onChange"};

  void Awake() override;
  void OnClick();  // a click flips it

 private:
  void ShowValue();

  bool m_value = false;
  Ref<UIWidget> m_activeSprite;
  std::vector<EventDelegate> m_onChange;
};

}  // namespace vg::ui
