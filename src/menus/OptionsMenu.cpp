#include "menus/OptionsMenu.h"

#include "levels/hub/LevelDirector.h"
#include "levels/hub/LevelRoom.h"
#include "platform/core/Core.h"
#include "services/GameFlowManager.h"

namespace vg {

void OptionsMenu::Reflect(ClassBuilder<OptionsMenu>& c) {
  c.Field("detailChildName", &OptionsMenu::detailChildName);
  c.Field("detailComponentType", &OptionsMenu::detailComponentType);
  RegisterInstance(c);
}

void OptionsMenu::Awake() { BecomeInstance(); }

void OptionsMenu::SetToggle(int room, bool enabled) {
  if (const Ref<Transform> detail = DetailOf(room)) {
    // Hidden rooms too, so that every room follows the option when it is shown again.
    for (const Ref<Behaviour>& behaviour : detail->GetComponentsInChildren<Behaviour>(true)) {
      if (behaviour->typeName() == detailComponentType) behaviour->SetEnabled(enabled);
    }
  }
  if (LevelDirector::instance) LevelDirector::instance->ApplyTerrainOption();
}

Ref<Transform> OptionsMenu::DetailOf(int room) const {
  const Ref<GameFlowManager>& flow = GameFlowManager::instance;
  if (!flow || !InRange(flow->rooms, room)) return {};
  const Ref<LevelRoom>& entry = flow->rooms[static_cast<std::size_t>(room)];
  if (!entry || !entry->extras || entry->extras->transform().childCount() <= 1) return {};
  Ref<Transform> detail = entry->extras->transform().GetChild(1);
  return detail->name() == detailChildName ? detail : Ref<Transform>();
}

}  // namespace vg
