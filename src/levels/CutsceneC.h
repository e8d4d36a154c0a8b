#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;

// The story cutscene of scene 16. For now the clip the sound service plays when the scene's music starts.
class CutsceneC : public MonoBehaviour, public Singleton<CutsceneC> {
 public:
  static void Reflect(ClassBuilder<CutsceneC>& c);
  void Awake() override;

  Ref<AudioClip> sceneClip;
};

}  // namespace vg
