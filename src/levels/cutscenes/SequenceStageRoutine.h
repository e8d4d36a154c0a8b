#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace vg {

class EnemyAI;
class GameObject;
class PlayerAwareActor;
class SequenceStageHelper;

// One run of an enemy's special move, with what the run keeps between its steps.
class SequenceStageRoutine {
 public:
  explicit SequenceStageRoutine(SequenceStageHelper& owner) : m_owner(&owner) {}

  Coroutine Run();

  bool facingRight = true;  // kind 4: the wave's direction, decided at its start
  // Kind 7: the box's local position and scale at the start and end of the sweep.
  Vector3 startPosition = Vector3::zero();
  Vector3 startScale = Vector3::zero();
  Vector3 endPosition = Vector3::zero();
  Vector3 endScale = Vector3::zero();
  float elapsed = 0.0f;  // kind 7: seconds into the sweep

  static constexpr float kWaveStepSeconds = 0.2f;
  static constexpr float kBurstStepSeconds = 0.1f;
  static constexpr float kBurstHoldSeconds = 1.5f;
  static constexpr float kSweepSeconds = 0.5f;

 private:
  Coroutine GroundWave(Ref<EnemyAI> enemy);
  Coroutine Burst();
  Coroutine Sweep();
  void ReleaseEffect();
  void EffectWithSound();
  // Wave object n at the point, switched on, with its sound and its hit on the player.
  void ShowWave(int n, const Vector3& point);
  void PlayStepSound();
  // The enemy faces left only at a yaw of exactly 270 (or -90).
  bool FacesRight() const;
  Vector3 Ahead(float distance) const;

  Ref<SequenceStageHelper> m_owner;
};

}  // namespace vg
