#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/AudioRecorder.h"

namespace vg::test {

// The clips played (or stopped) from its creation on, by name, in order.
struct ClipsPlayed {
  std::size_t from = AudioRecorder::events().size();

  // Plays and one-shots by default; any other kind by itself.
  std::vector<std::string> Names(AudioEventKind kind = AudioEventKind::PlayOneShot) const {
    std::vector<std::string> names;
    const std::vector<AudioEvent>& events = AudioRecorder::events();
    for (std::size_t i = from; i < events.size(); ++i) {
      const bool play =
          events[i].kind == AudioEventKind::Play || events[i].kind == AudioEventKind::PlayOneShot;
      if (kind == AudioEventKind::PlayOneShot ? play : events[i].kind == kind)
        names.push_back(events[i].clipName);
    }
    return names;
  }
};

}  // namespace vg::test
