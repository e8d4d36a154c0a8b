#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"
#include "services/ClipList.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;
class Transform;

// The finale stage's controller (scene 14): its fixed view, the player's arrival fade, the reveal that
// brings the last enemy (kind 25) on stage, the end marker where that enemy dies, and the stage's finish
// into the hub.
//
//   clips  0  the prop's slide      1  the prop's turn      2  the enemy's appearance
//
// The reveal's player and enemy sounds are the sound-set slots in camera/RevealSoundSlots.h.
//
// Other parts of the game call `hideOnShowObject` `hiddenOnReveal`.
class StageCameraAnchor : public MonoBehaviour, public Singleton<StageCameraAnchor> {
 public:
  static void Reflect(ClassBuilder<StageCameraAnchor>& c);
  void Awake() override;
  void Start() override;

  // The names the routines are started by: the arrival fade by the start, the reveal by the interaction
  // prompt while the stage is not anchored.
  static constexpr char kArrivalFadeRoutine[] = "ArrivalFadeRoutine";
  static constexpr char kRevealRoutine[] = "RevealRoutine";
  // The stage's one view, unrotated, looking along +z.
  static constexpr Vector3 kFixedView{0.0f, 4.0f, -9.0f};

  Ref<GameObject> introProp;         // setting: moved by the reveal; hidden when the scene starts
  Ref<GameObject> hideOnShowObject;  // setting: hidden when the last enemy is shown
  bool anchored = false;             // set by BeginAnchor, for good; the interaction prompt reads it
  Ref<Transform> endMarker;          // setting: placed where the last enemy dies
  Ref<Transform> finalEnemy;         // setting: with its EnemyAI, RandomAnimatedProp and SoundSet
  Ref<GameObject> finishObject;      // setting: hidden when the scene starts and when the stage finishes
  Ref<GameObject> revealEffect;      // setting: shown for the reveal's last 3 seconds
  ClipList clips;                    // setting: at least three, as listed above
  Ref<Transform> endMarkerPivot;     // setting: the marker's pivot, a child of endMarker

  // The player hidden for a second, then shown in the alternative outfit fading to opaque over 2 s.
  Coroutine ArrivalFadeRoutine();
  // The prop slides and turns, the camera looks at the stage from the side, the last enemy appears, and
  // after 7 s the fixed view and the player's actions are back and the enemy acts.
  Coroutine RevealRoutine();
  // The end marker 1.5 units from the last enemy on the player's side, its pivot above the enemy, shown.
  void BeginAnchor();
  // Marks the level completed and the finale reached, unlocks the finale's achievement, turns the player
  // to the right, saves the hub checkpoint and ends the level toward the hub.
  void FinishStage();

 private:
  // The main camera at the fixed view.
  static void ShowFixedView();
};

}  // namespace vg
