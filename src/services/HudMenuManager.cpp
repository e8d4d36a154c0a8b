#include "services/HudMenuManager.h"

#include <fmt/format.h>

#include "platform/ui/UICamera.h"

namespace vg {

void HudMenuManager::Reflect(ClassBuilder<HudMenuManager>& c) {
  c.Field("panels", &HudMenuManager::panels);
  c.Field("altPanels", &HudMenuManager::altPanels);
  c.Field("titleLabels", &HudMenuManager::titleLabels);
  c.Field("optionPages", &HudMenuManager::optionPages);
  c.Field("rebindRow", &HudMenuManager::rebindRow);
  c.Field("eventCamera", &HudMenuManager::eventCamera);
  c.StaticReset([] { instance = {}; });
}

void HudMenuManager::Awake() { instance = Ref<HudMenuManager>(this); }

void HudMenuManager::ShowPanel(int index, bool active, int list) {
  if (list == 1) {
    At(panels, index)->SetActive(active);
  } else if (list == 0) {
    At(altPanels, index)->SetActive(active);
  }
}

void HudMenuManager::ShowTimedMessage(std::string_view /*key*/, float /*duration*/,
                                      std::string_view /*suffix*/, bool /*showIcon*/,
                                      std::string_view /*iconSprite*/, bool /*saveBanner*/) {
  constexpr int kMessagePanel = 1;
  if (!InRange(panels, kMessagePanel) || !panels[kMessagePanel]) {
    Debug::LogWarning(fmt::format("HudMenuManager: no timed-message panel (panels[{}]) to show a message on",
                                  kMessagePanel),
                      this);
    return;
  }
  panels[kMessagePanel]->SetActive(true);
}

}  // namespace vg
