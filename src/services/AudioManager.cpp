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
      // A disabled source keeps the clip and stays silent: that is how one-shot sounds are muted.
      source->SetClip(clip);
      if (source->enabled()) source->Play();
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
