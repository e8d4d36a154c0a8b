#pragma once

#include <optional>

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;
struct SaveData;

// The end of a side-view stage. The player walking in stops taking input and walks on by itself out of
// the picture, the follow camera stays where it is, the music and ambience fade, the stage's exit flag
// and a checkpoint are saved and the level ends: from the four stages before a boss to that boss's
// scene unless it is already beaten, else to the hub at the room and entry kind set here. The stages
// before a boss keep their checkpoint five units behind the exit, so that losing the fight starts
// again just before it; the others save it in the hub. It acts on every entry of the player.
//
//   scene  exit flag       checkpoint                           ends toward
//   2      scene2Exited    hub (0, 0, 0), room hubEntryRoom      hub
//   3      hubProgress0    hub (0, 0, 0), room hubEntryRoom      hub
//   4      hubProgress1    4, 5 behind the player, room 19       5 unless its boss is beaten, else hub
//   6      hubProgress2    6, 5 behind, room 9                   7 likewise
//   8      hubProgress3    8, 5 behind, room 15 (daylight on)    9 likewise
//   10     hubProgress4    10, 5 behind, current room (lit)      11 likewise
//   12     hubProgress5    hub (0, 0, 0), room hubEntryRoom      hub
//   14     scene14Exited   hub (0, 0, 0), room hubEntryRoom      hub
//   other  none            none                                  hub
//
// The record knows the exit flags as stageCompleted2 to stageCompleted14, daylight and darkness as
// worldVariantA and worldVariantB, and the beaten bosses as bossStageCleared1 to 4.
class StageExitTrigger : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<StageExitTrigger>& c);
  void OnTriggerEnter(Collider& other) override;

  int hubEntryType = 0;    // entry kind in the hub
  int hubEntryRoom = 0;    // hub room, also the room of a checkpoint saved in the hub
  bool exitToRight = true;  // the player walks out toward +x, else toward -x

  // Sets the stage's exit flag and saves the checkpoint (nothing in a scene without an exit flag).
  void SaveStageProgress();

  // The boss scene the stage leads to while that boss is still to be beaten; none: the hub.
  static std::optional<int> BossAhead(int scene, const SaveData& save);

  // How far behind the player a stage before a boss keeps its checkpoint.
  static constexpr float kCheckpointBehind = 5.0f;
};

}  // namespace vg
