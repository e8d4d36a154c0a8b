#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace vg {

class AudioClip;
class AudioSource;

enum class AudioEventKind { Play, PlayOneShot, Stop, Pause, UnPause };

// One thing a source did, as a listener would notice it.
struct AudioEvent {
  AudioEventKind kind = AudioEventKind::Play;
  Ref<AudioClip> clip;
  std::string clipName;
  Ref<AudioSource> source;
  std::string sourceName;  // the source's object
  int frame = 0;
  double realtime = 0.0;
};

// Every play and stop of every audio source, in order, for tests and the engine player's trace (each
// play is also a "sound" note of the RunTrace). The list keeps the latest kCapacity events; a new Engine
// starts it empty.
class AudioRecorder {
 public:
  static constexpr std::size_t kCapacity = 4096;

  static const std::vector<AudioEvent>& events();
  static void Clear();
  // How many plays (Play and PlayOneShot) of the clip were recorded.
  static int PlayCount(const AudioClip* clip);
  static int PlayCount(std::string_view clipName);

  static void Record(AudioEventKind kind, const AudioSource& source, const AudioClip* clip);
  static std::string_view KindName(AudioEventKind kind);
};

}  // namespace vg
