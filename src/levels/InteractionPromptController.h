#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;
class GameObject;
class Transform;
class UsableObject;

// The prompt of an interaction zone. While the player stands in the zone the prompt shows over it, and
// the zone's kind tells the player what it may do there: use an object (0), use a free-move spot (1),
// climb a ladder (2) or work a handle (5). The hub's companion spot (6) and the finish scene's spot (7)
// act themselves when the player presses the interact action inside them.
//
// Other parts of the game name some members differently; these are the same members:
//   ready                          active (the player's interaction at a handle starts only while set, and
//                                    clears it)
//   rewardObject                   hiddenObject (shown above the player by the rewards of scenes 5, 6, 10)
//   ShowPrompt(0)                  ShowPrompt(false)
//   anchor                         the prompt widget (carried 2.2 above the player in zones 1 and 2)
// and the player's fields the zones set (PlayerController.h, PlayerActionLogic.h list theirs):
//   useSpotActive, useSpotPrompt   freeMoveAvailable, freeMovePrompt
//   canAttach, attachTarget        ladderAvailable, ladderTransform
//   onAttachTarget, isAttached     isOnLadder, isHanging
//   handleInReach, handleAnimator  interactAvailable, interactTarget
class InteractionPromptController : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<InteractionPromptController>& c);
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // What the label shows around the interact key's name.
  static constexpr std::string_view kKeyPrefix = "[";
  static constexpr std::string_view kKeySuffix = "]";
  // The controller icons: one for the PlayStation 4 style, one for every other pad.
  static constexpr std::string_view kPlayStationIcon = "ButtonCross";
  static constexpr std::string_view kPadIcon = "ButtonA";

  // The zone kinds.
  static constexpr int kUsableZone = 0;
  static constexpr int kFreeMoveZone = 1;
  static constexpr int kLadderZone = 2;
  static constexpr int kHandleZone = 5;
  static constexpr int kCompanionSpot = 6;
  static constexpr int kFinishSpot = 7;
  // How far above the player the prompt widget is carried.
  static constexpr float kAnchorHeight = 2.2f;
  // The player's animation state while it works a target.
  static constexpr int kInteractingState = 14;
  // The companion stage the hub's companion spot sets.
  static constexpr int kCompanionJoinedStage = 5;

  bool active = true;                    // the trigger entry points act only while set
  Ref<Transform> anchor;                 // setting: the prompt's anchor
  int kind = 0;                          // setting
  std::vector<Ref<UsableObject>> gates;  // setting, kind 0: decide the prompt when the parent has no object
  Ref<GameObject> hiddenObject;          // setting: hidden when the zone starts
  std::int64_t reservedValue = 0;        // setting: stored with the scene, read by nothing
  bool playerInside = false;             // in the hub and the finish scene only

  // The HUD's prompt for the last input: the interact key's name with keyboard and mouse, the button's
  // icon with a controller. false hides it; either way the prompt follows the anchor.
  void ShowPrompt(bool show);

  // The prompt's display for any zone that shows it over its own anchor. noted is the caller's memory of
  // what it last showed, so that the run's trace notes each showing once.
  static void Display(const Ref<Transform>& anchor, bool show, std::string& noted);
  // The interact action went down this frame.
  static bool InteractPressed();

 private:
  // The anchor 2.2 above the player, carried by it.
  void CarryAnchor(Transform& player) const;
  void ReturnAnchor();
  Ref<UsableObject> ParentUsable() const;
  // Kind 0: the parent's usable object decides, else the first two gates; none means no prompt.
  bool UsablePromptShown() const;
  void ClearGatesNear();
  static bool TracksPlayerInside();
  void JoinCompanion();
  void Finish();

  std::string m_noted;
};

}  // namespace vg
