#pragma once

#include <cstddef>

#include "platform/input/Key.h"
#include "platform/input/PlayerActionSet.h"

namespace vg {

// The game's actions: everything the player does is read through these. The names are stored with
// the bindings (a rebinding is found again by its action's name), so they never change; the pause
// action's name is the HUD's pause state. The bindings text lists the named actions in the order they
// are created, which differs from the order below: the quick save comes right after the progress menu.
//
// Other subsystems call some of them: jump = confirm, attack = buttonAction3,
// useItem = buttonAction4, nextItem = rightShoulder, previousItem = leftShoulder, moveX = horizontal,
// moveY = vertical, cameraX = lookHorizontal, progressMenu = layerToggle.
class GameInputActions : public input::PlayerActionSet {
 public:
  using Action = input::PlayerAction;
  using Axis = input::PlayerOneAxisAction;

  static constexpr std::size_t kNamedActions = 27;
  // The jump's default key, also read directly by controllers that bypass the actions.
  static constexpr input::Key kDefaultJumpKey = input::Key::Space;

  GameInputActions();

 private:
  // Creates every named action in the stored order and gives the first: moveLeft's initialiser, so
  // moveLeft stays the first field.
  Action& CreateNamedActions();
  Action& Named(std::size_t index) const;

 public:
  Action& moveLeft;
  Action& moveRight;
  Axis& moveX;
  Action& moveUp;
  Action& moveDown;
  Axis& moveY;
  Action& submit;
  Action& jump;
  Action& crouch;
  Action& lookUp;
  Action& lookDown;
  Axis& lookY;
  Action& pause;
  Action& progressMenu;
  Action& interact;
  Action& attack;
  Action& recharge;
  Action& useItem;
  Action& nextItem;
  Action& previousItem;
  Action& selectItem1;
  Action& selectItem2;
  Action& selectItem3;
  Action& selectItem4;
  Action& selectItem5;
  Action& quickSave;
  Action& cameraUp;
  Action& cameraDown;
  Action& cameraLeft;
  Action& cameraRight;
  Axis& cameraX;
  Axis& cameraY;
};

}  // namespace vg
