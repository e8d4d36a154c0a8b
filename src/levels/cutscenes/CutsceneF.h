#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/ClipList.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

// The cutscene of the last boss's scene. For now the voice clips of the boss's introduction and its
// dialogue; the first is the sound of the boss's intro subtitle.
class CutsceneF : public MonoBehaviour, public Singleton<CutsceneF> {
 public:
  static void Reflect(ClassBuilder<CutsceneF>& c);
  void Awake() override;

  ClipList voiceClips;  // `clips`: the game flow's name
};

}  // namespace vg
