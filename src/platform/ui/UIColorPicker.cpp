#include "platform/ui/UIColorPicker.h"

#include "platform/core/ClassBuilder.h"
#include "platform/ui/UICurrent.h"

namespace vg::ui {

void UIColorPicker::Reflect(ClassBuilder<UIColorPicker>& c) {
  c.Field("value", &UIColorPicker::m_value);
  c.Field("onChange", &UIColorPicker::m_onChange);
  c.StaticReset([] { CurrentOf<UIColorPicker>() = {}; });
}

const Ref<UIColorPicker>& UIColorPicker::current() { return CurrentOf<UIColorPicker>(); }

void UIColorPicker::SetValue(const Color& color) {
  if (color == m_value) return;
  m_value = color;
  RaiseAsCurrent(CurrentOf<UIColorPicker>(), Ref<UIColorPicker>(this), onChange, m_onChange);
}

}  // namespace vg::ui
