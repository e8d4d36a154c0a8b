#pragma once

#include <vector>

#include "platform/core/Core.h"
#include "platform/ui/UILabel.h"

namespace vg {

// The heads-up display and menu panels. For now the panels the scene flow switches and the title
// labels; the rest of the display comes with the HUD.
class HudMenuManager : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<HudMenuManager>& c);
  void Awake() override;

  static inline Ref<HudMenuManager> instance;

  std::vector<Ref<GameObject>> panels;
  std::vector<Ref<GameObject>> altPanels;
  // Title scene: 0 the store user line, 1 the version line.
  std::vector<Ref<ui::UILabel>> titleLabels;

  // list 1: panels[index]; list 0: altPanels[index]; any other list: nothing.
  void ShowPanel(int index, bool active, int list);
};

}  // namespace vg
