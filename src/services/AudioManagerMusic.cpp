// The audio manager's music and ambience: switching the music and the fades other components start by
// name. The fades count scaled time; each step of a fade-out starts from the current volume, so it
// falls quickly at first.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Checked.h"
#include "platform/core/Core.h"
#include "platform/core/Mathf.h"
#include "services/AudioManager.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

float MusicVolume() { return SaveManager::GetPrefFloat(PreferenceKeys::kMusicVolume); }

}  // namespace

void AudioManager::AssignSceneClip(std::string_view clipName) {
  for (auto clip = sceneClips.rbegin(); clip != sceneClips.rend(); ++clip) {
    if (*clip && (*clip)->name() == clipName) {
      musicSource->SetClip(*clip);
      return;
    }
  }
}

void AudioManager::PlayMusic(std::string_view clipName) {
  AssignSceneClip(clipName);
  musicSource->SetVolume(MusicVolume());
  musicSource->Play();
}

Coroutine AudioManager::FadeRoutine(int which) {
  // Any other channel just waits out the fade.
  const bool music = which == 0, ambience = which == 1;
  for (float t = 0.0f; t < kFadeOutSeconds; t += Time::deltaTime()) {
    if (music || ambience) {
      AudioSource& source = music ? *musicSource : *ambienceSource;
      source.SetVolume(Mathf::Lerp(source.volume(), 0.0f, t / kFadeOutSeconds));
    }
    co_await NextFrame{};
  }
  if (music) {
    musicSource->SetVolume(0.0f);
    musicSource->Stop();
  } else if (ambience) {
    ambienceSource->SetVolume(0.0f);
  }
}

Coroutine AudioManager::FadeInAmbience(int index) {
  // An index the scene has no clip for fades nothing in.
  if (!InRange(ambienceClips, index)) co_return;
  ambienceSource->SetClip(ambienceClips[static_cast<std::size_t>(index)]);
  ambienceSource->Play();
  const float target = SaveManager::GetPrefFloat(PreferenceKeys::kAmbienceVolume);
  for (float t = 0.0f; t < kFadeInSeconds; t += Time::deltaTime()) {
    ambienceSource->SetVolume(Mathf::Lerp(0.0f, target, t / kFadeInSeconds));
    co_await NextFrame{};
  }
  ambienceSource->SetVolume(target);
}

Coroutine AudioManager::ChangeAmbience(int index) {
  co_await StartCoroutine(FadeRoutine(1));
  StartCoroutine(kFadeInAmbience, index);
}

Coroutine AudioManager::CrossfadeMusic(std::string clipName) {
  for (float t = 0.0f; t < kCrossfadeHalfSeconds; t += Time::deltaTime()) {
    musicSource->SetVolume(Mathf::Lerp(musicSource->volume(), 0.0f, t / kCrossfadeHalfSeconds));
    co_await NextFrame{};
  }
  musicSource->SetVolume(0.0f);
  musicSource->Stop();
  AssignSceneClip(clipName);
  musicSource->Play();
  for (float t = 0.0f; t < kCrossfadeHalfSeconds; t += Time::deltaTime()) {
    musicSource->SetVolume(Mathf::Lerp(0.0f, MusicVolume(), t / kCrossfadeHalfSeconds));
    co_await NextFrame{};
  }
  musicSource->SetVolume(MusicVolume());
}

}  // namespace vg
