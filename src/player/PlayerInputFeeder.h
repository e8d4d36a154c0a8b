#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class PlayerCharacterLogic;
class PlayerOrbitCamera;

// Reads the game's actions every frame while the hub character may be steered: the camera first, then
// the character, which steers relative to the camera's new rotation.
class PlayerInputFeeder : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerInputFeeder>& c);
  void Start() override;
  void Update() override;

  void HandleCameraInput();
  void HandleCharacterInput();

  Ref<PlayerCharacterLogic> character;  // setting
  Ref<PlayerOrbitCamera> orbitCamera;   // setting
  float lookInputScale = 0.01f;
};

}  // namespace vg
