#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;
class Material;

// A creature and the object it hides, staged by three routines that the scene starts by name: the
// creature fades away, the object rises out of where the player stands, and a white flash places the
// player, the object and the creature.
class RevealSequenceA : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<RevealSequenceA>& c);
  void Start() override;

  Ref<GameObject> hiddenObject;          // setting: hidden at start; a collider and a RevealTargetState
  Ref<GameObject> creature;              // setting: animator, SoundSet, colliders and a renderer
  std::vector<Ref<Material>> materials;  // setting: 0 the creature's own, 1 the one it fades with
  bool stepFlagA = false;                // cleared by the flash
  bool stepFlagB = false;

  Coroutine FadeAwayRoutine();
  Coroutine RiseRoutine();
  Coroutine FlashRoutine();

  static constexpr char kFadeAwayRoutine[] = "FadeAwayRoutine";
  static constexpr char kRiseRoutine[] = "RiseRoutine";
  static constexpr char kFlashRoutine[] = "FlashRoutine";
  static constexpr std::string_view kMusic = "RevealTheme";
  static constexpr std::string_view kSubtitleKey = "Subtitle.RevealFound";
  static constexpr int kFadeState = 16;  // the creature's animation while it goes
};

}  // namespace vg
