#include "menus/MenuButtonHandler.h"

#include "platform/core/Core.h"
#include "platform/ui/UIWidget.h"
#include "services/HudMenuManager.h"

namespace vg {

void MenuButtonHandler::Reflect(ClassBuilder<MenuButtonHandler>& c) {
  c.Field("kind", &MenuButtonHandler::kind);
  c.Field("moveMarker", &MenuButtonHandler::moveMarker);
  c.Method("SelectButton", &MenuButtonHandler::SelectButton);
  c.Method("RefreshStageButton", &MenuButtonHandler::RefreshStageButton);
}

void MenuButtonHandler::SelectButton(bool select) {
  if (!select || !moveMarker || kind != 0) return;
  HudMenuManager& hud = *HudMenuManager::instance;
  const Ref<ui::UIWidget> marker = At(hud.sectionMarkers, hud.menuSection);
  marker->SetEnabled(true);
  marker->transform().SetPosition(transform().position());
}

void MenuButtonHandler::RefreshStageButton() {}

}  // namespace vg
