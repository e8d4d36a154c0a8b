#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace vg {

void AudioListener::Reflect(ClassBuilder<AudioListener>& c) {
  c.StaticReset([] {
    s_volume = 1.0f;
    s_pause = false;
  });
}

void AudioListener::SetVolume(float volume) {
  s_volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

}  // namespace vg
