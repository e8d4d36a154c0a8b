#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

// The side-view follow camera. For now its distance from the player plane and whether it follows;
// disabling it stops the follow.
class FollowCamera : public MonoBehaviour, public Singleton<FollowCamera> {
 public:
  static void Reflect(ClassBuilder<FollowCamera>& c);
  void Awake() override;

  // The camera stands at z = -distance in front of the player plane.
  float distance = 7.0f;
  // The camera moves only while set; the player's death and scripted sequences clear it.
  bool followEnabled = true;
};

}  // namespace vg
