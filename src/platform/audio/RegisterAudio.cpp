#include "platform/audio/RegisterAudio.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassBuilder.h"

namespace vg {

void RegisterAudioComponents(Registry& registry) {
  registry.Register<AudioSource>("AudioSource");
  registry.Register<AudioListener>("AudioListener");
  registry.Register<AudioClip>("AudioClip");
}

}  // namespace vg
