#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;
class Transform;

// Stage 3's story controller. For now the end of the enemy encounter, which the follow camera calls
// when its pan back from the enemy to the player ends, and what the player's scripted moments reach.
//
// Other parts of the game name some members differently; these are the same members:
//   ScriptedSequence               RunEvent (started by name with the event number)
class CheckpointRespawn : public MonoBehaviour, public Singleton<CheckpointRespawn> {
 public:
  static void Reflect(ClassBuilder<CheckpointRespawn>& c);
  void Awake() override;

  // Ends the encounter: the enemy's object goes away.
  void Respawn();
  // Arranges the stage's story-dependent objects from the save record. For now only the trace.
  void RefreshProgressObjects();
  // One numbered scripted event. For now only the trace.
  Coroutine RunEvent(int kind);
  static constexpr char kRunEventRoutine[] = "RunEvent";

  // setting: the encounter enemy, which the camera pans to and back from
  Ref<Transform> encounterEnemy;
  // setting: the guide character, whose second clip plays when an equipment exercise ends
  Ref<GameObject> guide;
  // setting: the object whose first clip plays when the energy exercise is done
  Ref<GameObject> soundObject;
};

}  // namespace vg
