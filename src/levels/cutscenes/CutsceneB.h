#pragma once

#include <string_view>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;
class Transform;

// After the kind-2 boss is beaten: Begin shows the riser beside the boss, on the player's side of it,
// and it rises to a height of 9; later, when the thrown object hits the scene's target, the encounter
// takes the player's control, swaps the riser for its replacement and opens the conversation.
// It sits on the game flow's object, where the others find it by type.
class CutsceneB : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<CutsceneB>& c);
  void Update() override;

  // Called by the dialogue as the player advances the beaten boss's subtitle.
  void Begin();
  static constexpr char kBegin[] = "Begin";
  // Started by name by the thrown object.
  Coroutine PlayEncounter();
  static constexpr char kPlayEncounter[] = "PlayEncounter";

  static constexpr std::string_view kSubtitleKey = "Subtitle.Boss2.Encounter";
  static constexpr float kRiseTo = 9.0f;  // units; it rises a unit a second

  Ref<Transform> riser;
  Ref<GameObject> replacement;
  bool rising = false;
  // The thrown object starts the encounter only while set; nothing clears it but the scene's setting,
  // so the encounter can run again.
  bool armed = true;
};

}  // namespace vg
