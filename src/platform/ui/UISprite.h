#pragma once

#include <string>

#include "platform/ui/UIWidget.h"

namespace vg::ui {

// An image of an atlas, picked by name, filled from 0 (nothing) to 1 (whole).
class UISprite : public UIWidget {
 public:
  static void Reflect(ClassBuilder<UISprite>& c);

  const std::string& spriteName() const { return m_spriteName; }
  void SetSpriteName(std::string_view name) { m_spriteName = name; }
  float fillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount);  // 0 to 1

 private:
  std::string m_spriteName;
  float m_fillAmount = 1.0f;
};

}  // namespace vg::ui
