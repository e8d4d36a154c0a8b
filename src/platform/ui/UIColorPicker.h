#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventDelegate.h"

namespace vg::ui {

// A colour the player picks. A change raises onChange with current set to this picker; picking the
// colour it has raises nothing.
class UIColorPicker : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<UIColorPicker>& c);

  const Color& value() const { return m_value; }
  void SetValue(const Color& color);
  // The picker whose change is being raised.
  static const Ref<UIColorPicker>& current();

  Event<> onChange{"UIColorPicker.onChange"};

 private:
  Color m_value = Color::white();
  std::vector<EventDelegate> m_onChange;
};

}  // namespace vg::ui
