#include "levels/HintZoneTrigger.h"

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "player/PlayerController.h"
#include "services/GameTags.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"

namespace vg {

void HintZoneTrigger::Start() {
  if (SaveManager::current.stageCompleted3) gameObject().SetActive(false);
}

void HintZoneTrigger::OnTriggerStay(Collider& other) {
  if (!other.gameObject().CompareTag(kPlayerTag)) return;
  const PlayerController* player = PlayerController::instance.get();
  if (player != nullptr && player->IsWallSliding()) {
    Show(true, player->WallOnRight());
  } else {
    Show(false, false);
  }
}

void HintZoneTrigger::OnTriggerExit(Collider& other) {
  if (other.gameObject().CompareTag(kPlayerTag)) Show(false, false);
}

void HintZoneTrigger::Show(bool show, bool firstChild) {
  HudMenuManager::instance->SetPanel9ChildActive(show, firstChild);
  if (show == m_shown && (!show || firstChild == m_first)) return;
  m_shown = show;
  m_first = firstChild;
  RunTrace::Note(
      "hint", show ? fmt::format("{}: hint panel shown ({} child)", name(), firstChild ? "first" : "second")
                   : fmt::format("{}: hint panel hidden", name()));
}

}  // namespace vg
