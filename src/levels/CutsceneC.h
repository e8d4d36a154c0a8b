#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"

namespace vg {

// The story cutscene of scene 16. For now the clip the sound service plays when the scene's music starts.
class CutsceneC : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<CutsceneC>& c);
  void Awake() override;

  static inline Ref<CutsceneC> instance;
  Ref<AudioClip> sceneClip;
};

}  // namespace vg
