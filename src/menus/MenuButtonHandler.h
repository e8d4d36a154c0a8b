#pragma once

#include <string_view>

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// The menu button component every clickable menu widget carries. For now the selection of a button:
// the section marker moves to it. Which section the menu state gives comes with the menus.
class MenuButtonHandler : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<MenuButtonHandler>& c);

  // The buttons that leave a menu page.
  static constexpr std::string_view kBackButtonName = "BackButton";

  int kind = 0;             // 0 an ordinary menu button; only these move the marker
  bool moveMarker = false;  // selecting the button moves the section marker to it

  // With select, on an ordinary button that moves the marker: enables the marker of the current menu
  // section and puts it on this button.
  void SelectButton(bool select);
  // On a stage button of the progress menu: marks the shown hub stage's button and lets the unlocked
  // stages' buttons be pressed. Comes with the progress menu.
  void RefreshStageButton();
};

}  // namespace vg
