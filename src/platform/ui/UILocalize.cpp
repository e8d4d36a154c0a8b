#include "platform/ui/UILocalize.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"

namespace vg::ui {

void UILocalize::Reflect(ClassBuilder<UILocalize>& c) {
  c.Field("key", &UILocalize::m_key);
  c.Method("OnLocalize", &UILocalize::OnLocalize);
}

void UILocalize::SetKey(std::string_view key) {
  m_key = key;
  OnLocalize();
}

void UILocalize::OnEnable() {
  if (m_token == 0) m_token = Localization::onLocalize().Add(this, &UILocalize::OnLocalize);
  OnLocalize();
}

void UILocalize::OnDisable() {
  Localization::onLocalize().RemoveToken(m_token);
  m_token = 0;
}

void UILocalize::OnLocalize() {
  if (m_key.empty()) return;
  if (const Ref<UILabel> label = gameObject().GetComponent<UILabel>())
    label->SetText(Localization::Get(m_key));
}

}  // namespace vg::ui
