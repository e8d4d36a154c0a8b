#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;
class Transform;

// A numbered station where the player, on the ground and free to act, takes up the scene's light with
// the interact action: the light goes to the stage transition, the player strikes its clear pose and its
// actions stay blocked until the scene's sequence gives them back. Entering a station records its number
// in the scene's item holder, where it stays after the player leaves.
class LightStation : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<LightStation>& c);
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  int index = 0;              // setting: the station's number (the player's reactions know 0, 1 and 2)
  bool playerInside = false;  // run-time
  Ref<Transform> anchor;      // child 0, taken at the start: the prompt shows over it

  // The interaction prompt over the station.
  void ShowPrompt(bool show);

 private:
  bool CanTakeLight() const;

  std::string m_noted;
};

}  // namespace vg
