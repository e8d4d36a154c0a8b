#include "platform/audio/AudioRecorder.h"

#include <fmt/format.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/RunTrace.h"
#include "platform/core/Time.h"

namespace vg {
namespace {

std::vector<AudioEvent>& List() {
  static std::vector<AudioEvent> list;
  static const bool reset = [] {
    Registry::Instance().AddStaticReset("AudioRecorder", [] { List().clear(); });
    return true;
  }();
  (void)reset;
  return list;
}

bool IsPlay(AudioEventKind kind) {
  return kind == AudioEventKind::Play || kind == AudioEventKind::PlayOneShot;
}

}  // namespace

const std::vector<AudioEvent>& AudioRecorder::events() { return List(); }

void AudioRecorder::Clear() { List().clear(); }

int AudioRecorder::PlayCount(const AudioClip* clip) {
  int count = 0;
  for (const AudioEvent& event : List()) count += IsPlay(event.kind) && event.clip == clip ? 1 : 0;
  return count;
}

int AudioRecorder::PlayCount(std::string_view clipName) {
  int count = 0;
  for (const AudioEvent& event : List()) count += IsPlay(event.kind) && event.clipName == clipName ? 1 : 0;
  return count;
}

std::string_view AudioRecorder::KindName(AudioEventKind kind) {
  switch (kind) {
    case AudioEventKind::Play:
      return "play";
    case AudioEventKind::PlayOneShot:
      return "one-shot";
    case AudioEventKind::Stop:
      return "stop";
    case AudioEventKind::Pause:
      return "pause";
    case AudioEventKind::UnPause:
      return "unpause";
  }
  return "?";
}

void AudioRecorder::Record(AudioEventKind kind, const AudioSource& source, const AudioClip* clip) {
  std::vector<AudioEvent>& list = List();
  if (list.size() >= kCapacity) list.erase(list.begin(), list.begin() + kCapacity / 2);
  AudioEvent& event = list.emplace_back();
  event.kind = kind;
  event.clip = const_cast<AudioClip*>(clip);
  event.clipName = clip != nullptr ? clip->name() : std::string();
  event.source = const_cast<AudioSource*>(&source);
  event.sourceName = source.gameObject().name();
  event.frame = Time::frameCount();
  event.realtime = Time::realtimeAsDouble();
  if (IsPlay(kind) && RunTrace::noted().count() > 0) {
    RunTrace::Note("sound", fmt::format("{} ({})", event.clipName, event.sourceName));
  }
}

}  // namespace vg
