#include "levels/hub/ZoneMusicTrigger.h"

#include <fmt/format.h>

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/core/Quoted.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "services/AudioManager.h"
#include "services/GameScenes.h"
#include "services/GameTags.h"

namespace vg {

namespace {

constexpr int kMusicChannel = 0;  // FadeRoutine's channel of the music

}  // namespace

void ZoneMusicTrigger::Reflect(ClassBuilder<ZoneMusicTrigger>& c) {
  c.Field("clipName", &ZoneMusicTrigger::clipName);
}

std::optional<std::string_view> ZoneMusicTrigger::ReturnMusic(int buildIndex) {
  switch (buildIndex) {
    case GameScenes::kFirstStage:
      return AudioManager::kWoodsMusic;
    case 4:
      return AudioManager::kRiverMusic;
    case 8:
      return AudioManager::kMarshMusic;
    default:
      return std::nullopt;
  }
}

void ZoneMusicTrigger::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(kPlayerTag)) return;
  AudioManager& audio = *AudioManager::instance;
  audio.sceneMusicSuppressed = true;
  if (Time::timeSinceLevelLoad() > kSettleSeconds) audio.StopAllCoroutines();
  for (const Ref<AudioClip>& clip : audio.sceneClips) {
    if (clip && clip->name() == clipName) {
      RunTrace::Note("music", fmt::format("zone music {} in", PlainOrQuoted(clipName)));
      audio.StartCoroutine(AudioManager::kCrossfadeMusic, clipName);
      return;
    }
  }
  RunTrace::Note("music", fmt::format("zone music {} in: the scene has no such clip; the music stays",
                                      PlainOrQuoted(clipName)));
}

void ZoneMusicTrigger::OnTriggerExit(Collider& other) {
  if (!other.gameObject().CompareTag(kPlayerTag)) return;
  AudioManager& audio = *AudioManager::instance;
  audio.sceneMusicSuppressed = false;
  audio.StopAllCoroutines();
  if (const std::optional<std::string_view> music = ReturnMusic(SceneManager::GetActiveScene().buildIndex)) {
    RunTrace::Note("music", fmt::format("zone music out, back to {}", *music));
    audio.StartCoroutine(AudioManager::kCrossfadeMusic, std::string(*music));
  } else {
    RunTrace::Note("music", "zone music out, fading");
    audio.StartCoroutine(AudioManager::kFadeRoutine, kMusicChannel);
  }
}

}  // namespace vg
