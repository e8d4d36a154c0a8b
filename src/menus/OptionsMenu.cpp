#include "menus/OptionsMenu.h"

#include "levels/LevelDirector.h"
#include "levels/LevelRoom.h"
#include "services/GameFlowManager.h"

namespace vg {

void OptionsMenu::Reflect(ClassBuilder<OptionsMenu>& c) {
  c.Field("detailChildName", &OptionsMenu::detailChildName);
  c.Field("detailComponentType", &OptionsMenu::detailComponentType);
  c.StaticReset([] { instance = {}; });
}

void OptionsMenu::Awake() { instance = Ref<OptionsMenu>(this); }

void OptionsMenu::SetToggle(int room, bool enabled) {
  const Ref<GameFlowManager>& flow = GameFlowManager::instance;
  if (flow && InRange(flow->rooms, room) && flow->rooms[static_cast<std::size_t>(room)]) {
    const Ref<GameObject>& extras = flow->rooms[static_cast<std::size_t>(room)]->extras;
    if (extras && extras->transform().childCount() > 1) {
      const Ref<Transform> detail = extras->transform().GetChild(1);
      if (detail->name() == detailChildName) {
        // Hidden rooms too, so that every room follows the option when it is shown again.
        for (const Ref<Behaviour>& behaviour : detail->GetComponentsInChildren<Behaviour>(true)) {
          if (behaviour->typeName() == detailComponentType) behaviour->SetEnabled(enabled);
        }
      }
    }
  }
  if (LevelDirector::instance) LevelDirector::instance->ApplyTerrainOption();
}

}  // namespace vg
