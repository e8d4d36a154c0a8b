#include "services/AudioManager.h"

#include "platform/audio/AudioSource.h"

namespace vg {

void AudioManager::Reflect(ClassBuilder<AudioManager>& c) {
  c.Field("levelEndClip", &AudioManager::levelEndClip);
  c.Coroutine("FadeRoutine", &AudioManager::FadeRoutine);
  c.StaticReset([] { instance = {}; });
}

void AudioManager::Awake() { instance = Ref<AudioManager>(this); }

void AudioManager::PlaySfx(const Ref<AudioClip>& clip) {
  if (!clip) return;
  for (const Ref<AudioSource>& source : GetComponents<AudioSource>()) {
    if (!source->isPlaying()) {
      source->PlayOneShot(clip);
      return;
    }
  }
}

// No music or ambience source exists yet, so there is nothing to fade.
Coroutine AudioManager::FadeRoutine(int channel) {
  (void)channel;
  co_return;
}

}  // namespace vg
