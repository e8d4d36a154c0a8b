#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;
class InteractionPromptController;
class PlayerSoundSet;

// The animation events of the side-view player's model, a child of the player's object. Nothing in the
// game calls them: the clips do, at the moments that drive the game (the attack's hit window, the ends
// of jumps, attacks, interactions, hurts and deaths, equipment use, footsteps, and the story's rewards,
// which differ by scene). The router keeps no state of its own; it reaches the player through the
// instances and its parent object.
//
//   OnSceneEvent   0 idle         1 jump end        2 double-jump end   3 crouch hold   5 death end
//                  6 item 1       7 boss item       8 interaction start 13 reward shown 14 reward taken
//                  15 grip        16 stage end      17 release          18 hurt end     20 attack end
//                  21 interaction end               22 model state 79
//   OnEquipmentEvent  0 use starts  1 use ends  2 throw  3 nothing  4 use ends, actions back
//   OnSoundEvent      0 footstep    1 event clip (2 s cooldown)     2 second event clip  3 action clip
class PlayerEventRouter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerEventRouter>& c);

  void OpenHitWindow();
  void OnSceneEvent(int event);
  void OnEquipmentEvent(int event);
  void OnSoundEvent(int event);
  // Gives the actions back a tenth of a second after an equipment use, unless the player is frozen.
  Coroutine ReenableActionsRoutine();
  static constexpr char kReenableActionsRoutine[] = "ReenableActionsRoutine";

 private:
  // Scene events, by topic.
  void Idle();
  void CrouchHold();
  void DeathEnd();
  void BossItem();
  void InteractionStart();
  void Grip();
  void Release();
  void AttackEnd();
  void InteractionEnd();

  // The rewards of the story, per scene (tables of their own).
  void ShowReward();
  void CollectReward();
  void ShowStageReward(int scene);
  void CollectStageReward(int scene);
  void CollectPromptReward(int scene);
  void CollectActivatorReward();
  void CollectBossReward();
  void CollectFinaleBossReward();
  void ShowEndingReward();
  void CollectEndingReward();
  void ShowPerformanceReward();
  void CollectPerformanceReward();

  // The prompt under the player's interaction target.
  static InteractionPromptController& TargetPrompt();
  // The sound set of the player's object: the router's parent.
  PlayerSoundSet& ParentSounds() const;
  void PlayRewardClip() const;
  void FirstFootstep();

  bool m_footstepNoted = false;  // the trace notes the first footstep only
};

}  // namespace vg
