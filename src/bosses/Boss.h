#pragma once

#include <string>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;
class Transform;

// The boss controller. For now its presence, which boss it is and its answer to the player's death
// (the routines it starts come with the fights).
class Boss : public MonoBehaviour, public Singleton<Boss> {
 public:
  static void Reflect(ClassBuilder<Boss>& c);
  void Awake() override;

  int kind = 0;      // 0 to 5
  std::string mode;  // the boss's current mode; its routines and the player's contacts compare it
  // Waiting for the encounter to begin, as the boss starts and as the kind-2 intro holds it.
  static constexpr char kModeWaiting[] = "Waiting";
  // The beaten boss once the player has taken its reward (scene 9).
  static constexpr char kModeRewardTaken[] = "RewardTaken";
  // The kind-4 boss at close contact with the player, who cannot hold up item 1 meanwhile.
  static constexpr char kModeContact[] = "Contact";
  // Modes the player's contacts compare: the kind-4 dash hurts by collision, the kind-0 attack and the
  // kind-3 close attack through the boss's attack volume.
  static constexpr char kModeDash[] = "Dash";
  static constexpr char kModeAttack[] = "Attack";
  static constexpr char kModeCloseAttack[] = "CloseAttack";
  // kModeAttack is also the boss's exposed window, where the player's attack hurts it; the kind-5 boss
  // it hurts in any mode but its teleport.
  static constexpr char kModeTeleport[] = "Teleport";
  // Where BeginEncounter puts each kind: 0 runs, 1 lifts its second actor, 2 starts a cycle, 3 runs back
  // to a side, 4 chases.
  static constexpr char kModeRun[] = "Run";
  static constexpr char kModeActorLift[] = "ActorLift";
  static constexpr char kModeCycleStart[] = "CycleStart";
  static constexpr char kModeReturn[] = "Return";
  static constexpr char kModeChase[] = "Chase";
  Ref<Transform> cachedTransform;  // taken on creation; the player is pushed away from its side
  Ref<Animator> animator;          // setting: the model's animator, driven through its state parameter
  int health = 4;
  bool deflectedShot = false;  // the player's attack knocked the kind-3 boss's throwable back at it
  int phaseProgress = 0;       // phase events so far, compared by CheckPhase
  float holdTimer = 0.0f;      // seconds the player has been held; the boss lets go at 4
  Ref<Transform> kind1Transform;  // kind 1: what the scripted sequences place directly

  // A hit on the boss. For now only the health it costs; the hurt reaction and the death come with the
  // fights.
  void TakeDamage(int amount);
  // Starts the phase routine at the fights' two phase points; the routine comes with the fights.
  void CheckPhase();
  // Routines other parts start by name; their moves come with the fights.
  Coroutine DeflectRoutine();  // kind 4 turning the player's attack aside
  static constexpr char kDeflectRoutine[] = "DeflectRoutine";
  Coroutine MarkerRevealRoutine(bool final);  // kind 1
  static constexpr char kMarkerRevealRoutine[] = "MarkerRevealRoutine";
  Coroutine TeleportRoutine(bool skipIntro);  // kind 5's attack loop
  static constexpr char kTeleportRoutine[] = "TeleportRoutine";
  // Invoked by name some time after a homing projectile of the fight has expired.
  void DelayedAction();
  static constexpr char kDelayedAction[] = "DelayedAction";

  // The player's death. Only a kind-2 boss whose object is active reacts, with two routines of its own.
  void Kind2Trigger();
  static constexpr char kKind2PlayerDownRoutine[] = "Kind2PlayerDownRoutine";
  static constexpr char kKind2ObjectShrinkRoutine[] = "Kind2ObjectShrinkRoutine";

  // The first phase's attack cycle of the boss's kind; for now the mode it starts in.
  void BeginEncounter();
  // The boss's reaction, by its kind, to the player touching it: kind 2 hits the player and starts a
  // new cycle, kind 4 stops its chase in the contact mode; the others do nothing.
  void OnPlayerContact();
  // Started by name when the player crosses the arena's boss-routine trigger (all other routines of the
  // boss stopped first).
  Coroutine ArenaTriggerRoutine();
  static constexpr char kArenaTriggerRoutine[] = "ArenaTriggerRoutine";
  // The scene's lights coming back; the lighting starts it by name with 1, for the kind-5 boss only.
  Coroutine LightsRestoredRoutine(int phase);
  static constexpr char kLightsRestoredRoutine[] = "LightsRestoredRoutine";
};

}  // namespace vg
