#include "PlaySoundOnEvent.h"

#include "platform/core/Core.h"

#include "platform/audio/AudioSource.h"

namespace vg::app {

void PlaySoundOnEvent::Reflect(ClassBuilder<PlaySoundOnEvent>& c) {
  c.Method("PlaySound", &PlaySoundOnEvent::PlaySound);
}

void PlaySoundOnEvent::PlaySound() {
  if (Ref<AudioSource> source = GetComponent<AudioSource>()) source->Play();
}

}  // namespace vg::app
