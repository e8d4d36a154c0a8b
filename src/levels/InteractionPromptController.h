#pragma once

#include <string_view>

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;
class GameObject;
class Transform;

// The prompt of an interaction zone. While the player stands in the zone the prompt shows, and the
// zone's kind tells the player what it may do there: use a free-move spot (1), climb a ladder (2) or
// work a handle (5). For now a usable object's zone (0) shows no prompt, and the hub's and the finish's
// spots (6, 7) only show it.
//
// Other parts of the game name some members differently; these are the same members:
//   hiddenObject                   rewardObject (shown above the player by the rewards of scenes 5, 6, 10)
//   ShowPrompt(false)              ShowPrompt(0)
//   anchor                         the prompt widget (carried 2.2 above the player in zones 1 and 2)
class InteractionPromptController : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<InteractionPromptController>& c);
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // The controller icons: one for the PlayStation 4 style, one for every other pad.
  static constexpr std::string_view kPlayStationIcon = "ButtonCross";
  static constexpr std::string_view kPadIcon = "ButtonA";

  // The zone kinds that tell the player something.
  static constexpr int kFreeMoveZone = 1;
  static constexpr int kLadderZone = 2;
  static constexpr int kHandleZone = 5;
  // How far above the player the prompt widget is carried.
  static constexpr float kAnchorHeight = 2.2f;
  // The player's animation state while it works a target.
  static constexpr int kInteractingState = 14;

  bool ready = false;     // the target accepts an interaction
  bool active = true;     // the trigger entry points act only while set
  Ref<Transform> anchor;  // setting: the prompt's anchor
  int kind = 0;           // setting
  Ref<GameObject> hiddenObject;
  bool playerInside = false;  // in the hub and the finish scene only

  // The HUD's prompt for the last input: the interact key's name with keyboard and mouse, the button's
  // icon with a controller. false hides it.
  void ShowPrompt(bool show);

 private:
  // The anchor 2.2 above the player, carried by it.
  void CarryAnchor(Transform& player) const;
  void ReturnAnchor();
  static bool TracksPlayerInside();
};

}  // namespace vg
