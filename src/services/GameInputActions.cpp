#include "services/GameInputActions.h"

#include <array>
#include <string_view>

#include "platform/core/Checked.h"
#include "services/GameTags.h"
#include "services/MenuStates.h"

namespace vg {
namespace {

// The named actions in the order they are created.
enum NamedIndex : std::size_t {
  kMoveLeft,
  kMoveRight,
  kMoveUp,
  kMoveDown,
  kSubmit,
  kJump,
  kCrouch,
  kLookUp,
  kLookDown,
  kPause,
  kProgressMenu,
  kQuickSave,
  kInteract,
  kAttack,
  kRecharge,
  kUseItem,
  kNextItem,
  kPreviousItem,
  kSelectItem1,
  kSelectItem2,
  kSelectItem3,
  kSelectItem4,
  kSelectItem5,
  kCameraUp,
  kCameraDown,
  kCameraLeft,
  kCameraRight,
  kNamedCount
};

constexpr std::array<std::string_view, kNamedCount> kNames = {
    "Move Left", "Move Right", "Move Up",   "Move Down",     "Submit",      kJumpTag,      "Crouch",
    "Look Up",   "Look Down",  kPauseState, "Progress Menu", "Quick Save",  "Interact",    "Attack",
    "Recharge",  "Use Item",   "Next Item", "Previous Item", "Item 1",      "Item 2",      "Item 3",
    "Item 4",    "Item 5",     "Camera Up", "Camera Down",   "Camera Left", "Camera Right"};

static_assert(kNamedCount == GameInputActions::kNamedActions);

}  // namespace

GameInputActions::Action& GameInputActions::Named(std::size_t index) const {
  return *At(Actions(), static_cast<std::ptrdiff_t>(index));
}

GameInputActions::Action& GameInputActions::CreateNamedActions() {
  for (const std::string_view name : kNames) CreatePlayerAction(std::string(name));
  return *Actions()[kMoveLeft];
}

GameInputActions::GameInputActions()
    : moveLeft(CreateNamedActions()),
      moveRight(Named(kMoveRight)),
      moveX(CreateOneAxisPlayerAction(moveLeft, moveRight)),
      moveUp(Named(kMoveUp)),
      moveDown(Named(kMoveDown)),
      moveY(CreateOneAxisPlayerAction(moveDown, moveUp)),
      submit(Named(kSubmit)),
      jump(Named(kJump)),
      crouch(Named(kCrouch)),
      lookUp(Named(kLookUp)),
      lookDown(Named(kLookDown)),
      lookY(CreateOneAxisPlayerAction(lookDown, lookUp)),
      pause(Named(kPause)),
      progressMenu(Named(kProgressMenu)),
      interact(Named(kInteract)),
      attack(Named(kAttack)),
      recharge(Named(kRecharge)),
      useItem(Named(kUseItem)),
      nextItem(Named(kNextItem)),
      previousItem(Named(kPreviousItem)),
      selectItem1(Named(kSelectItem1)),
      selectItem2(Named(kSelectItem2)),
      selectItem3(Named(kSelectItem3)),
      selectItem4(Named(kSelectItem4)),
      selectItem5(Named(kSelectItem5)),
      quickSave(Named(kQuickSave)),
      cameraUp(Named(kCameraUp)),
      cameraDown(Named(kCameraDown)),
      cameraLeft(Named(kCameraLeft)),
      cameraRight(Named(kCameraRight)),
      cameraX(CreateOneAxisPlayerAction(cameraLeft, cameraRight)),
      cameraY(CreateOneAxisPlayerAction(cameraDown, cameraUp)) {}

}  // namespace vg
