#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace vg {

class AudioClip;

// What a camera snap asks of its scene's puzzle controller (the deflector puzzle's ParentSwapSequence):
// the clip played as the camera snaps (its clip 0) and the gate move it starts. The snap finds the
// controller through this base, so the camera does not depend on the puzzle's own header.
class SnapSequence : public MonoBehaviour {
 public:
  virtual Ref<AudioClip> SnapClip() const = 0;
  virtual void StartSequence(int index, int toEnd) = 0;
};

}  // namespace vg
