#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "services/AudioManager.h"
#include "support/GameTest.h"
#include "support/services/AudioRig.h"

namespace vg::test {

// Scenes holding an audio manager, entered through their build index as the game enters them.
class AudioManagerTest : public GameTest {
 protected:
  // Loads the scene with the rig and whatever `extra` adds (while the scene is built, before anything
  // wakes), then runs its first frame, so the manager's scene set-up has run.
  AudioRig Enter(int buildIndex, const std::function<void(AudioRig&)>& extra = {}, int sfxCount = 2,
                 int loopCount = 2) {
    AudioRig rig;
    LoadScene(buildIndex, [&] {
      rig = AudioRig::Build(sfxCount, loopCount);
      if (extra) extra(rig);
    });
    Frame();
    return rig;
  }

  static Ref<AudioClip> Clip(const std::string& name, float length = 2.0f) {
    return AudioClip::Create(name, length);
  }

  // A build index whose set-up starts nothing.
  static constexpr int kQuietScene = 1;
};

}  // namespace vg::test
