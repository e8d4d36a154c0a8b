#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassBuilder.h"

namespace vg {

// Where the scene is heard from. The master volume and pause are engine-wide, as in the engine.
class AudioListener : public Behaviour {
 public:
  static void Reflect(ClassBuilder<AudioListener>& c);

  static float volume() { return s_volume; }
  static void SetVolume(float volume);  // clamped to [0, 1]
  static bool pause() { return s_pause; }
  static void SetPause(bool pause) { s_pause = pause; }

 private:
  static inline float s_volume = 1.0f;
  static inline bool s_pause = false;
};

}  // namespace vg
