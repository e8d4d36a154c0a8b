#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// Turns a rail event's message "Fire" with a whole number into a routine of the scene-16 cutscene:
//   0 LeaveSkySet   1 EnterDarkSet   4 EndSequence   (the order the cutscene plays them in)
//   2, 3 SwapCaption with its first or second caption key
// Any other number, or no cutscene in the scene, does nothing. Nothing calls it but the message.
class CameraRailEventRelay : public MonoBehaviour {
 public:
  static constexpr char kFire[] = "Fire";

  static void Reflect(ClassBuilder<CameraRailEventRelay>& c);

  void Fire(int which);
};

}  // namespace vg
