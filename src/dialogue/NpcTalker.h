#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;
class Rigidbody;

// A character the player talks to. For now its animator, the walk the cutscenes send it on, its first
// pose, and the refresh of its dialogue key, which comes with the dialogue script.
//
// A walk goes straight toward the target over the ground at walking pace, the character turning to face
// its way; it ends within kArrivedDistance of the target, measured over the ground, so that a target
// above or below the character is still reached.
//
// Other parts of the game name some members differently; these are the same members:
//   isWalking    walking
class NpcTalker : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<NpcTalker>& c);
  void Update() override;

  Ref<Animator> animator;  // setting
  Ref<Rigidbody> body;     // setting; cutscenes change its constraints

  // While walking, the character's own frame update takes it toward walkTarget.
  Vector3 walkTarget;
  bool walking = false;
  int kind = kPlain;  // setting

  // The kinds and their first poses.
  static constexpr int kPlain = 0;       // idle
  static constexpr int kStoryGuide = 1;  // idle facing back once the story has begun, else running
  static constexpr int kRunner = 2;      // keeps its pose
  static constexpr int kSeated = 3;      // idle facing the player
  // The animation states.
  static constexpr int kIdleState = 0;
  static constexpr int kWalkState = 2;
  static constexpr int kRunState = 3;
  static constexpr int kFacingPlayerState = 15;

  static constexpr float kWalkSpeed = 1.0f;    // units a second
  static constexpr float kTurnSpeed = 500.0f;  // degrees a second
  static constexpr float kArrivedDistance = 0.01f;
  static constexpr float kTurnTolerance = 2.0f;  // degrees

  // Back to the character's first animation state by its kind, its collider on; a seated character's
  // first camera rail under it off.
  void ResetPose();
  // Sets the animation state unless it already holds.
  void SetAnimState(int state);

  // Picks the character's dialogue key from the saved progress; with speak it also hands the key to
  // the dialogue.
  void RefreshThresholdDialogue(bool speak);
};

}  // namespace vg
