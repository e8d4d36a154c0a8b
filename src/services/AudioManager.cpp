#include "services/AudioManager.h"

#include <fmt/format.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Core.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UISlider.h"

namespace vg {

void AudioManager::Reflect(ClassBuilder<AudioManager>& c) {
  c.Field("ambienceSource", &AudioManager::ambienceSource);
  c.Field("musicSource", &AudioManager::musicSource);
  c.Field("sfxRoot", &AudioManager::sfxRoot);
  c.Field("loopRoot", &AudioManager::loopRoot);
  c.Field("volumeSliders", &AudioManager::volumeSliders);
  for (int group = 0; group < kGroupCount; ++group) {
    c.Field(fmt::format("clipGroup{}", group), &AudioManager::clipGroups, static_cast<std::size_t>(group));
  }
  c.Field("currentGroup", &AudioManager::currentGroup);
  c.Field("levelEndClip", &AudioManager::levelEndClip);
  c.Field("menuClips", &AudioManager::menuClips);
  c.Field("ambienceClips", &AudioManager::ambienceClips);
  c.Field("sceneMusicSuppressed", &AudioManager::sceneMusicSuppressed);
  c.Coroutine(kFadeRoutine, &AudioManager::FadeRoutine);
  c.Coroutine(kFadeInAmbience, &AudioManager::FadeInAmbience);
  c.Coroutine("ChangeAmbience", &AudioManager::ChangeAmbience);
  c.Coroutine(kCrossfadeMusic, &AudioManager::CrossfadeMusic);
  RegisterInstance(c);
}

void AudioManager::Awake() {
  BecomeInstance();
  WarnOfMissingSettings();
  BuildPools();
  LoadSceneClips(SceneManager::GetActiveScene().buildIndex);
}

// A scene author sees which setting is missing before the first sound fails.
void AudioManager::WarnOfMissingSettings() const {
  // The scene set-up needs both sources: without one it stops with an error.
  if (!musicSource) {
    Debug::LogWarning("AudioManager: no musicSource, the scene's sound set-up will fail", this);
  }
  if (!ambienceSource) {
    Debug::LogWarning("AudioManager: no ambienceSource, the scene's sound set-up will fail", this);
  }
  if (!sfxRoot) Debug::LogWarning("AudioManager: no sfxRoot, one-shot sounds will not play", this);
  if (!loopRoot) Debug::LogWarning("AudioManager: no loopRoot, looping sounds will not play", this);
}

// A scene without a root has an empty pool: its requests are dropped like those of a full one.
void AudioManager::BuildPools() {
  if (sfxRoot) sfxSources = sfxRoot->GetComponents<AudioSource>();
  if (loopRoot) loopSources = loopRoot->GetComponents<AudioSource>();
}

void AudioManager::PlaySfx(const Ref<AudioClip>& clip) {
  if (!clip) return;
  for (const Ref<AudioSource>& source : sfxSources) {
    if (!source || source->isPlaying()) continue;
    // A disabled source keeps the clip and stays silent: that is how one-shot sounds are muted.
    source->SetClip(clip);
    if (source->enabled()) source->Play();
    return;
  }
}

void AudioManager::StopSfx(const Ref<AudioClip>& clip) {
  if (!clip) return;
  for (const Ref<AudioSource>& source : sfxSources) {
    if (source && source->clip() == clip) {
      source->Stop();
      return;
    }
  }
}

void AudioManager::StopAllSfx() {
  for (const Ref<AudioSource>& source : sfxSources) {
    if (source && source->isPlaying()) source->Stop();
  }
}

void AudioManager::SetLoop(bool play, const Ref<AudioClip>& clip) {
  if (!clip) return;
  for (const Ref<AudioSource>& source : loopSources) {
    if (!source) continue;
    if (play && !source->isPlaying()) {
      source->SetClip(clip);
      if (source->enabled()) source->Play();
      return;
    }
    if (!play && source->clip() == clip) {
      source->Stop();
      source->SetClip({});
      return;
    }
  }
}

void AudioManager::StopAllLoops() {
  for (const Ref<AudioSource>& source : loopSources) {
    if (source && source->isPlaying()) source->Stop();
  }
}

void AudioManager::PlayRandomFromGroup(bool useCurrentGroup, int group) {
  const int chosen = useCurrentGroup ? currentGroup : group;
  const int groupCount = useCurrentGroup ? kCurrentGroupCount : kGroupCount;
  if (chosen < 0 || chosen >= groupCount) return;
  const ClipList& clips = clipGroups[static_cast<std::size_t>(chosen)];
  if (clips.empty()) return;
  PlaySfx(clips[static_cast<std::size_t>(RandomIndex(static_cast<int>(clips.size())))]);
}

int AudioManager::RandomIndex(int n) { return Random::Range(0, n); }

void AudioManager::SetVolume(std::string_view channel, float value) {
  if (channel == kMasterChannel) {
    Debug::Log("AudioManager: the master volume is the listener's", this);
  } else if (channel == kMusicChannel) {
    musicSource->SetVolume(value);
  } else if (channel == kEffectsChannel) {
    SetPoolVolumes(value);
  } else if (channel == kAmbienceChannel) {
    ambienceSource->SetVolume(value);
  }
}

void AudioManager::SetPoolVolumes(float volume) {
  for (const Ref<AudioSource>& source : sfxSources) {
    if (source) source->SetVolume(volume);
  }
  SetLoopVolumes(volume);
}

void AudioManager::SetLoopVolumes(float volume) {
  for (const Ref<AudioSource>& source : loopSources) {
    if (source) source->SetVolume(volume);
  }
}

}  // namespace vg
