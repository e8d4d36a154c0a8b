#pragma once

#include <string>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;

// The story cutscene of scene 16. For now the clip the sound service plays when the scene's music starts,
// and the routines the camera rail's events start by name, each only noting itself in the run trace
// until the cutscene's sets are built. The rail plays them in the order sky set left, dark set entered,
// end; the two caption keys are the lines the rail swaps in on the way.
class CutsceneC : public MonoBehaviour, public Singleton<CutsceneC> {
 public:
  static constexpr char kLeaveSkySet[] = "LeaveSkySet";
  static constexpr char kEnterDarkSet[] = "EnterDarkSet";
  static constexpr char kEndSequence[] = "EndSequence";
  static constexpr char kSwapCaption[] = "SwapCaption";
  static constexpr char kRailCaptionKeyA[] = "Caption.Scene16.RailA";
  static constexpr char kRailCaptionKeyB[] = "Caption.Scene16.RailB";

  static void Reflect(ClassBuilder<CutsceneC>& c);
  void Awake() override;

  Coroutine LeaveSkySet();
  Coroutine EnterDarkSet();
  Coroutine EndSequence();
  Coroutine SwapCaption(std::string key);

  Ref<AudioClip> sceneClip;
};

}  // namespace vg
