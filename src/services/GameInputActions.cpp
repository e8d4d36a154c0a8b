#include "services/GameInputActions.h"

#include <string_view>

#include "services/HudMenuManager.h"

namespace vg {
namespace {

// The named actions in the order they are created.
enum Named : std::size_t {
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
    "Move Left",     "Move Right",  "Move Up",       "Move Down", "Submit",
    "Jump",          "Crouch",      "Look Up",       "Look Down", HudMenuManager::kPauseState,
    "Progress Menu", "Quick Save",  "Interact",      "Attack",    "Recharge",
    "Use Item",      "Next Item",   "Previous Item", "Item 1",    "Item 2",
    "Item 3",        "Item 4",      "Item 5",        "Camera Up", "Camera Down",
    "Camera Left",   "Camera Right"};

static_assert(kNamedCount == GameInputActions::kNamedActions);

}  // namespace

GameInputActions::GameInputActions()
    : m_named([this] {
        std::array<Action*, kNamedActions> named{};
        for (std::size_t i = 0; i < kNamedActions; ++i)
          named[i] = &CreatePlayerAction(std::string(kNames[i]));
        return named;
      }()),
      moveLeft(*m_named[kMoveLeft]),
      moveRight(*m_named[kMoveRight]),
      moveX(CreateOneAxisPlayerAction(moveLeft, moveRight)),
      moveUp(*m_named[kMoveUp]),
      moveDown(*m_named[kMoveDown]),
      moveY(CreateOneAxisPlayerAction(moveDown, moveUp)),
      submit(*m_named[kSubmit]),
      jump(*m_named[kJump]),
      crouch(*m_named[kCrouch]),
      lookUp(*m_named[kLookUp]),
      lookDown(*m_named[kLookDown]),
      lookY(CreateOneAxisPlayerAction(lookDown, lookUp)),
      pause(*m_named[kPause]),
      progressMenu(*m_named[kProgressMenu]),
      interact(*m_named[kInteract]),
      attack(*m_named[kAttack]),
      recharge(*m_named[kRecharge]),
      useItem(*m_named[kUseItem]),
      nextItem(*m_named[kNextItem]),
      previousItem(*m_named[kPreviousItem]),
      selectItem1(*m_named[kSelectItem1]),
      selectItem2(*m_named[kSelectItem2]),
      selectItem3(*m_named[kSelectItem3]),
      selectItem4(*m_named[kSelectItem4]),
      selectItem5(*m_named[kSelectItem5]),
      quickSave(*m_named[kQuickSave]),
      cameraUp(*m_named[kCameraUp]),
      cameraDown(*m_named[kCameraDown]),
      cameraLeft(*m_named[kCameraLeft]),
      cameraRight(*m_named[kCameraRight]),
      cameraX(CreateOneAxisPlayerAction(cameraLeft, cameraRight)),
      cameraY(CreateOneAxisPlayerAction(cameraDown, cameraUp)) {}

}  // namespace vg
