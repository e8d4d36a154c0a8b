#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;

// The reward object of scenes 5, 6, 10 and 24. Once the scene's item has been taken it starts in its
// finished look with its prompt off; its animation (or a message) calls OnEffectEvent by name: 0 plays
// its sound and particles, 1 the player's clear pose while the item is still there (never in scene 24).
class LevelClearedEffect : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<LevelClearedEffect>& c);
  void Start() override;

  void OnEffectEvent(int which);

  static constexpr char kEffectEventMethod[] = "OnEffectEvent";
  static constexpr int kSoundAndParticles = 0;
  static constexpr int kClearPose = 1;

  Ref<AudioClip> clearSound;  // setting

 private:
  void PromptOff() const;
};

}  // namespace vg
