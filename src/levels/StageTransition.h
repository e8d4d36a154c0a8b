#pragma once

#include <string_view>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Behaviour;
class GameObject;

// The stage clear: counts clears in the save record, unlocks the clear achievements, and holds the
// follow light's object and the scripted swap that other components show, hide and switch.
//
// Other parts of the game name some members differently; these are the same members:
//   rewardObject, handedObject, exitTarget   lightObject
//   exitBehaviour                            swapBehaviour
//   ReleaseRoutine                           ReturnControl
//   ClosingRoutine, ExitStage                PresentPose
class StageTransition : public MonoBehaviour, public Singleton<StageTransition> {
 public:
  static void Reflect(ClassBuilder<StageTransition>& c);
  void Awake() override;
  void Start() override;

  Ref<GameObject> lightObject;   // carries the player's follow light; hidden when the scene starts
  Ref<Behaviour> swapBehaviour;  // disabled when the scene starts

  // Counts one more clear of the stage: a hub stage when the hub director is present, else a side stage
  // (the active scene's counter, if it has one). Shows the count, plays the clear sound, raises the
  // clear totals and saves a checkpoint. id names the side stage's achievement (its build index).
  void CompleteStage(int id);

  // The player's clear pose: the model turns to face the camera and control stays withdrawn.
  Coroutine PresentPose();
  static constexpr char kPresentPoseRoutine[] = "PresentPose";
  // Gives control back half a second after it starts.
  Coroutine ReturnControl();
  static constexpr char kReturnControlRoutine[] = "ReturnControl";

  // The clear message: the key's text, then the count and the stage kind's suffix.
  static constexpr std::string_view kClearMessageKey = "Message.StageClear";
  static constexpr std::string_view kSideSuffix = " / 10";
  static constexpr std::string_view kHubSuffix = " / 4";
  static constexpr float kSideMessageSeconds = 2.0f;
  static constexpr float kHubMessageSeconds = 3.0f;
  // A side stage's achievement comes with exactly this clear, and its counter keeps no more (the message
  // counts on); a hub stage's counter stops here, and every clear that reaches or finds it unlocks the
  // stage's achievement.
  static constexpr int kSideAchievementClears = 10;
  static constexpr int kHubMostClears = 4;
  // The pose turns the model in this time and ends in this animation state.
  static constexpr float kPoseTurnSeconds = 0.5f;
  static constexpr int kPoseState = 54;

 private:
  void CompleteSideStage(int id, int oldTotal);
  void CompleteHubStage(int oldTotal);
};

}  // namespace vg
