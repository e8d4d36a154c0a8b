#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace vg {

class CheckpointRespawn;

// One numbered event of stage 3's story controller, with what its timed steps keep: the enemy's turn
// (event 1), camera B's glide (event 4) and the elapsed time of the running step.
class CheckpointRespawnRoutine1 {
 public:
  Coroutine Run(Ref<CheckpointRespawn> owner);

  int kind = 0;
  Quaternion startRotation = Quaternion::identity();
  Quaternion targetRotation = Quaternion::identity();
  Vector3 startPosition = Vector3::zero();
  Vector3 endPosition = Vector3::zero();
  float elapsed = 0.0f;

  static constexpr float kEnemyTurnSeconds = 0.5f;
  static constexpr float kFadeSeconds = 2.0f;
  static constexpr float kSaveDelay = 0.1f;
  static constexpr float kShotSeconds = 2.0f;
  static constexpr float kGlideSeconds = 2.5f;
  static constexpr float kCharacterTurnSeconds = 0.5f;
  // Where the respawn puts the player, the room it makes current and the rooms it switches on.
  static constexpr Vector3 kRespawnPosition{105.0f, -2.0f, 0.0f};
  static constexpr int kRespawnRoom = 3;
  static constexpr int kFirstResetRoom = 4;
  // Event 4: where the player stands, the room whose objects go while camera A films, and the glide.
  static constexpr Vector3 kShotPlayerPosition{576.0f, 36.0f, 0.0f};
  static constexpr int kShotRoom = 12;
  static constexpr Vector3 kGlideEnd{578.0f, 37.17f, -1.5f};

 private:
  void TalkingCharacter(CheckpointRespawn& owner);
  Coroutine EnemyTurns(Ref<CheckpointRespawn> owner);
  Coroutine PlayerRespawns(Ref<CheckpointRespawn> owner);
  void EnemyRevealed(CheckpointRespawn& owner);
  Coroutine TwoCameraShot(Ref<CheckpointRespawn> owner);
  Coroutine CharacterWalksOn(Ref<CheckpointRespawn> owner);
};

}  // namespace vg
