#include "menus/HierarchyTextBinder.h"

#include "platform/core/Core.h"
#include "platform/ui/UISprite.h"
#include "services/PersistentSession.h"

namespace vg {

void HierarchyTextBinder::Reflect(ClassBuilder<HierarchyTextBinder>& c) {
  c.Method("ApplyTexts", &HierarchyTextBinder::ApplyTexts);
}

void HierarchyTextBinder::ApplyTexts() {
  if (!PersistentSession::instance) return;
  const int mode = PersistentSession::instance->inputMode;
  if (mode != 0 && mode != 1) return;
  if (transform().childCount() <= 1) return;
  if (const Ref<ui::UISprite> icon = transform().GetChild(1)->GetComponent<ui::UISprite>()) {
    icon->SetEnabled(mode == 1);
  }
}

}  // namespace vg
