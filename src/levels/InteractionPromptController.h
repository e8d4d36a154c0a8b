#pragma once

#include <string_view>

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// The prompt of an interaction zone. For now the prompt itself, the object it hides as it starts and the
// flag the player reads; the zones, which set the player's zone fields on entry and clear them on exit,
// come later.
//
// Other parts of the game name some members differently; these are the same members:
//   hiddenObject                   rewardObject (shown above the player by the rewards of scenes 5, 6, 10)
//   ShowPrompt(false)              ShowPrompt(0)
class InteractionPromptController : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<InteractionPromptController>& c);
  void Start() override;

  // The controller icons: one for the PlayStation 4 style, one for every other pad.
  static constexpr std::string_view kPlayStationIcon = "ButtonCross";
  static constexpr std::string_view kPadIcon = "ButtonA";

  bool ready = false;  // the target accepts an interaction
  Ref<GameObject> hiddenObject;

  // The HUD's prompt for the last input: the interact key's name with keyboard and mouse, the button's
  // icon with a controller. false hides it.
  void ShowPrompt(bool show);
};

}  // namespace vg
