#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "services/Singleton.h"

namespace vg {

// The story cutscene of scene 16. For now the clip the sound service plays when the scene's music starts.
class CutsceneC : public MonoBehaviour, public Singleton<CutsceneC> {
 public:
  static void Reflect(ClassBuilder<CutsceneC>& c);
  void Awake() override;

  Ref<AudioClip> sceneClip;
};

}  // namespace vg
