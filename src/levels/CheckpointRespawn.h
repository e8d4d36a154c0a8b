#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;

// Stage 3's story controller. For now only the end of the enemy encounter, which the follow camera
// calls when its pan back from the enemy to the player ends.
class CheckpointRespawn : public MonoBehaviour, public Singleton<CheckpointRespawn> {
 public:
  static void Reflect(ClassBuilder<CheckpointRespawn>& c);
  void Awake() override;

  // Ends the encounter: the enemy's object goes away.
  void Respawn();

  // setting: the encounter enemy, which the camera pans to and back from
  Ref<Transform> encounterEnemy;
};

}  // namespace vg
