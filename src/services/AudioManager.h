#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"

namespace vg {

// The sound service. For now the one-shot sounds of the manager's own sources and the level-end sound.
class AudioManager : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<AudioManager>& c);
  void Awake() override;

  static inline Ref<AudioManager> instance;

  Ref<AudioClip> levelEndClip;

  // Puts the clip on the first of the object's sources that is not playing and plays it there; nothing
  // when all are playing.
  void PlaySfx(const Ref<AudioClip>& clip);
  // Fades a channel out (0 the music, 1 the ambience).
  Coroutine FadeRoutine(int channel);
};

}  // namespace vg
