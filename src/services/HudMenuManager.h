#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Core.h"
#include "platform/ui/UILabel.h"

namespace vg {
namespace ui {
class UICamera;
}

// The heads-up display and menu panels. For now the panels the scene flow switches and the title
// labels; the rest of the display comes with the HUD.
class HudMenuManager : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<HudMenuManager>& c);
  void Awake() override;

  static inline Ref<HudMenuManager> instance;

  // The menu state while the game is paused; the pause action carries the same name.
  static constexpr std::string_view kPauseState = "Pause";

  std::vector<Ref<GameObject>> panels;
  std::vector<Ref<GameObject>> altPanels;
  // Title scene: 0 the store user line, 1 the version line.
  std::vector<Ref<ui::UILabel>> titleLabels;
  // The options menu's pages (the menus' optionsPages); page 1 holds the list of key-binding rows.
  std::vector<Ref<GameObject>> optionPages;
  // The row of the key binding being changed (the menus' rebindIndex).
  int rebindRow = 0;
  // The interface's event camera; the bindings page switches it off while it listens for a key.
  Ref<ui::UICamera> eventCamera;

  // list 1: panels[index]; list 0: altPanels[index]; any other list: nothing.
  void ShowPanel(int index, bool active, int list);
  // Shows a message on the timed-message panel (panels[1]): the text of `key` with the suffix, or,
  // with saveBanner, the save banner, for `duration` seconds of real time. For now it switches the
  // panel on; the texts and fades come with the rest of the HUD.
  void ShowTimedMessage(std::string_view key, float duration, std::string_view suffix, bool showIcon,
                        std::string_view iconSprite, bool saveBanner);
};

}  // namespace vg
