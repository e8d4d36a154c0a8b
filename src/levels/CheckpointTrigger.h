#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;
class LevelRoom;

// A trigger volume on the boundary between two rooms. The side of its x the player is on as it enters
// says which way the player is passing: the room on that side comes on, the one on the other side goes
// off, the current room moves and the new current room's spawners restart. A pass to the right also
// saves a checkpoint, at most once every 30 s of game time per trigger. A volume on one side of its x
// sees every entry as a pass to that side, so a boundary crossed both ways is two triggers at one x,
// one volume on either side: the one entered last sets the rooms.
class CheckpointTrigger : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<CheckpointTrigger>& c);
  void OnTriggerEnter(Collider& other) override;

  Ref<LevelRoom> rightRoom;   // setting: on by a pass to the right, off by a pass to the left; may be empty
  Ref<LevelRoom> leftRoom;    // setting: on by a pass to the left, off by a pass to the right; may be empty
  float lastSaveTime = 0.0f;  // game time of this trigger's last checkpoint save; 0 until the first

  // Whether this trigger may save again; when it may, takes the present time as its last save.
  bool SaveCooldownElapsed();
  // Restarts the spawners of the current room.
  void NotifyRoomObjects();
  // The player's height while it stands on something, else the bottom of the trigger volume.
  float GetSaveHeight() const;

 private:
  void PassRight();
  void PassLeft();
  // Saves at the player's x on the floor of the volume, through the checkpoint save gate.
  void SaveCheckpoint();
};

}  // namespace vg
