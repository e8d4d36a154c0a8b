#pragma once

#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class BoxCollider;
class GameObject;
class ParticleSystem;

// An enemy's special move, played by the routine RunSequence, which the enemy's player-aware actor
// starts by name when the enemy is hit. The enemy's kind picks it: 4 a wave of objects springing up
// along the ground, 5 an effect let loose into the world, 6 a four-stage burst with a growing box, 7 a
// sweeping box, 14 an effect with a sound; other kinds do nothing. Kinds 4, 6 and 7 free the actor
// (its wasHit) at their end. The effects and wave objects are detached at start, so they stay where they
// are placed while they play. Other parts of the game call this component the enemy's particle effects.
class SequenceStageHelper : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<SequenceStageHelper>& c);
  void Start() override;

  std::vector<Ref<ParticleSystem>> burstEffects;  // setting: kind 6, four used
  Ref<ParticleSystem> mainEffect;                 // setting
  Ref<ParticleSystem> hazardEffect;               // setting: the enemy controller's, not touched here
  Ref<BoxCollider> hitBox;                        // setting: kinds 6 and 7, on a child of the enemy
  std::vector<Ref<GameObject>> waveObjects;       // setting: kind 4, five used
  Vector3 wavePosition = Vector3::zero();         // the last point PlaceWave computed

  // Started by name; a new start begins from its first step.
  Coroutine RunSequence();
  // Hurts the standing, hittable player within reach of the point.
  void HitPlayerNear(const Vector3& point);
  // The wave's point of a step (1 to 4) ahead of the enemy, kept in wavePosition; whether there is
  // ground under it, at most 0.4 below.
  bool PlaceWave(bool facingRight, int step);

  static constexpr char kRunSequence[] = "RunSequence";
  // The reach of a hit on the player, and what it deals.
  static constexpr float kHitReach = 2.0f;
  static constexpr float kHitDamage = 2.0f;
  static constexpr int kHitReaction = 18;
  // The layers the wave finds ground on.
  static constexpr int kGroundMask = 1 << 12;
};

}  // namespace vg
