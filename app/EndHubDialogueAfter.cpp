#include "EndHubDialogueAfter.h"

#include "levels/hub/LevelDirector.h"
#include "platform/core/Core.h"
#include "player/PlayerCharacterRig.h"
#include "services/HudMenuManager.h"

namespace vg::app {

void EndHubDialogueAfter::Reflect(ClassBuilder<EndHubDialogueAfter>& c) {
  c.Field("seconds", &EndHubDialogueAfter::seconds);
  c.Method(kEnd, &EndHubDialogueAfter::End);
}

void EndHubDialogueAfter::Start() { Invoke(kEnd, seconds); }

void EndHubDialogueAfter::End() {
  if (!LevelDirector::instance || !PlayerCharacterRig::instance) {
    Debug::LogError("EndHubDialogueAfter: this scene has no hub director and character", this);
    return;
  }
  if (HudMenuManager::instance) {
    HudMenuManager::instance->ShowPanel(HudMenuManager::kSubtitlePanel, false, 1);
  }
  LevelDirector::instance->controlEnabled = true;
  PlayerCharacterRig::instance->controlEnabled = true;
  RunTrace::Note("hub", "control back");
}

}  // namespace vg::app
