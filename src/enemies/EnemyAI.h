#pragma once

#include <string>
#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;
class Collider;
class GameObject;
class Transform;

// The enemy controller. For now what the rooms, the player and the scripted events ask of it: its kind,
// state and animator, the object its room switches, its patrol points, the body collider that the
// player's death switches off, and the way back to its spawn state (its behaviour comes with the
// enemies).
//
// Other parts of the game call `waypoints` `patrolPoints` and `cachedGameObject` `bodyObject`; the
// player's contacts call attackPending the armed flag, kStateAttack the strike state and kStateAttackAlt
// the common attack state.
class EnemyAI : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<EnemyAI>& c);
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // The state names; a new controller and a reset start in kStateIdle.
  static constexpr char kStateIdle[] = "Idle";
  // The enemy's own strike; while attackPending is set it hurts the player it touches.
  static constexpr char kStateAttack[] = "Attack";
  // The attack state kind 5 shares with its player-aware actor; a kind-5 enemy in it hurts by touch.
  static constexpr char kStateAttackAlt[] = "AttackAlt";
  static constexpr char kStateHurt[] = "Hurt";
  static constexpr char kStateDead[] = "Dead";
  // The state text a new controller starts with, which the enemies' special moves put it back in.
  static constexpr const char* kInitialState = kStateIdle;

  int kind = 0;                    // setting: 0 to 29
  bool active = false;             // the enemy acts only from its reset until the component is disabled
  Ref<Transform> cachedTransform;  // awake: its own transform
  Ref<Collider> bodyCollider;      // awake: the object's own collider
  Ref<Transform> spawnParent;      // awake: the parent it woke under
  Vector3 spawnPosition;           // awake: where it woke
  std::vector<Vector3> waypoints;  // setting: the patrol points, in order; its room may replace them
  bool keepsOwnPatrol = false;     // setting: its room leaves the waypoints as they are
  bool spawnFacingLeft = true;     // setting: a reset turns it to face left (yaw 270), else right (90)
  Ref<Animator> animator;          // setting
  std::string state = kStateIdle;
  Ref<GameObject> cachedGameObject;  // awake: its own object, which its room switches on and off
  // Set at the striking moment of its attack; the player touching it then takes the hit.
  bool attackPending = false;
  float contactDamage = 1.0f;  // setting: the damage its attack and its hazard colliders deal
  // setting: its hazard colliders hurt the player even while the player is interacting
  bool piercesInteraction = false;
  // Its homing projectiles: contacts count from launch on (not only after a quarter second, and also
  // with an interacting player), and a block by the player's shield costs 10 energy times the cost.
  bool projectileHitsEarly = false;  // setting
  float projectileCost = 1.0f;       // setting

  // Back where and as it woke, facing its spawn side, with its body collider on, and active; its type
  // component's one-time reactions are armed again.
  void ResetToSpawn();
  // Whether the side-view player stands in the half-plane the enemy faces.
  bool IsPlayerInFront() const;
  // The hit reaction and the death, for now only their states.
  void Hurt();
  void Die();

  // What the player's attack asks of it. The attack knows some of these by other names:
  //   pursuesPlayer   charges
  //   chargeTimer     chargeTime
  //   EnterHitState   StartAttack
  //   the hit cooldown  attackCooldown
  static constexpr char kStateKind14Special[] = "Kind14Special";
  static constexpr char kStateKind29B[] = "Kind29B";  // the kind-29 enemy stunned
  static constexpr char kStateContactHeld[] = "ContactHeld";
  static constexpr char kStateContactC[] = "ContactC";
  static constexpr char kStateKind29A[] = "Kind29A";  // the kind-29 enemy rushing
  static constexpr int kAttackAnimState = 3;
  bool charges = false;        // setting: once it has seen the player in front it charges at him
  float chargeTime = 5.0f;     // seconds left of the current charge; the attack spares it meanwhile
  bool holdsPosition = false;  // setting: it turns toward the player instead of walking to it
  // Seconds until it may attack again. The frame counts it down while the enemy acts, unless it charges
  // or holds its position, or its type component has taken charge of it.
  float attackCooldown = 1.0f;
  float attackInterval = 2.1f;  // setting: the cooldown an attack start sets
  // Its own attack: the attack state, animation 3 and one of its first clips; not while hurt or dead.
  void StartAttack();
  // The answer to a touch by the player's attack: its own attack, once the cooldown is over and while
  // it is neither hurt nor dead, and the cooldown again.
  void OnHitByPlayer();
  bool IsDead() const { return state == kStateDead; }
  // The animator's state integer; the animator is required.
  void SetAnimState(int animState);

 private:
  // Its type component moves it meanwhile, and the frame leaves it alone.
  bool HeldByTypeComponent() const;
};

}  // namespace vg
