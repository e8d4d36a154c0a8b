#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// A spawner that belongs to the room on whose root it sits and runs while that room is the current
// one. For now its start and stop through the room (what it spawns comes with the world's objects).
class ObjectResetter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ObjectResetter>& c);

  int room = 0;           // its room's index in the level's list; 0 until ResetAll finds it
  bool spawning = false;  // while the repeating spawn runs

  // Starts the repeating spawn, at once and every 2 s, when its room is the current one and it is not
  // running yet. Without a scene flow only the layer rule is set.
  void ResetAll();
  // One spawn step; the repetition stops once another room is current.
  void SpawnNext();
  // Reached by this name, the one Reflect registers.
  static constexpr char kSpawnNext[] = "SpawnNext";
  static constexpr float kSpawnInterval = 2.0f;
};

}  // namespace vg
