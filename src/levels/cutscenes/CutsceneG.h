#pragma once

#include <string_view>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;
class ParticleSystem;
class Renderer;
class Transform;

// The opening of scene 2, the first scene of a new game. A stand-in figure is seen far off, runs toward
// the camera and lands at the player's start while the first dialogue runs; after the dialogue it walks
// to the start and the real player takes its place. On later entries (the intro seen) Start puts the
// scene straight into its after-state. The hold-to-skip control stops this component's routines and
// starts the landing by name; the landing enables the one-shot sources again, so a skip while the intro
// has them muted is safe. The scene's dialogue starts the hand-over by name.
//
// Other parts of the game name some members differently; these are the same members:
//   running   sequenceFlag
class CutsceneG : public MonoBehaviour, public Singleton<CutsceneG> {
 public:
  // Routines started by name: the landing by the intro's end and by the skip control, the hand-over
  // by the dialogue, the intro by Start.
  static constexpr char kLandingSequence[] = "LandingSequence";
  static constexpr char kHandOverSequence[] = "HandOverSequence";
  static constexpr char kIntroSequence[] = "IntroSequence";

  // The intro's second timed message (its first is the last boss's arrival's first, shared with
  // CutsceneF), the first line of the scene's dialogue, and the character's two later conversations.
  static constexpr std::string_view kSecondMessageKey = "Message.Opening.Second";
  static constexpr std::string_view kFirstSubtitleKey = "Subtitle.Opening.First";
  static constexpr std::string_view kTalkKeyLastBossBeaten = "Subtitle.Opening.LastBossBeaten";
  static constexpr std::string_view kTalkKeyOnTheWay = "Subtitle.Opening.OnTheWay";
  static constexpr std::string_view kNeutralText = "";
  static constexpr int kSkipPanel = 6;
  // HUD list 1: panel 1 the timed message, panel 6 the skip panel.
  static constexpr int kHudList = 1;
  static constexpr int kMessagePanel = 1;
  static constexpr float kMessageSeconds = 2.0f;
  // The beaten-boss flag that picks the character's later conversation: the boss of scene 15.
  static constexpr int kLastBoss = 5;

  // Where things stand: the intro's approach and landing, the after-state and the hand-over.
  static constexpr Vector3 kFarFigure{-100.0f, 0.5f, 2.0f};
  static constexpr Vector3 kApproachStart{-100.0f, 0.5f, 70.0f};
  static constexpr Vector3 kApproachEnd{-100.0f, 0.5f, -5.0f};
  static constexpr float kApproachSeconds = 6.0f;
  static constexpr Vector3 kOutOfSight{-1000.0f, 0.0f, 0.0f};
  static constexpr Vector3 kLandingPoint{-18.033f, 0.0f, 0.997f};
  static constexpr Vector3 kLandingEuler{0.0f, 143.945f, 0.0f};
  static constexpr Vector3 kLandingCamera{-17.0f, 2.0f, -7.0f};
  static constexpr Vector3 kStartPoint{-18.0f, 0.0f, 0.0f};
  static constexpr Vector3 kStartEuler{0.0f, 90.0f, 0.0f};
  static constexpr float kHandOverSeconds = 1.6f;
  static constexpr Vector3 kAfterCamera{-18.0f, 2.0f, -7.0f};
  static constexpr Vector3 kNpcPlace{-13.5f, 0.0f, 1.5f};
  static constexpr Vector3 kNpcEuler{0.0f, 180.0f, 0.0f};
  // The pans: each runs from its start to its end over kPanSeconds.
  static constexpr float kPanSeconds = 2.0f;
  static constexpr Vector3 kFirstPanFrom{-97.0f, 2.0f, -8.0f};
  static constexpr Vector3 kFirstPanTo{-97.0f, 2.0f, 8.0f};
  static constexpr Vector3 kFirstPanEuler{14.0f, -90.0f, 1.0f};
  static constexpr Vector3 kRisePanFrom{-100.0f, -2.0f, -4.0f};
  static constexpr Vector3 kRisePanTo{-100.0f, 9.0f, 5.0f};
  static constexpr Vector3 kRisePanEuler{38.0f, 5.0f, 18.0f};
  static constexpr Vector3 kRollBackPanEuler{38.0f, 5.0f, -30.0f};
  static constexpr Vector3 kApproachCamera{-100.0f, 1.5f, -1.0f};
  // The figure's animation states.
  static constexpr int kIdleState = 0, kRunState = 2, kLandedState = 46, kWalkState = 47;
  // The player's clip the landing plays: clip 4 of its cutscene clips.
  static constexpr int kLandingClip = 4;

  static void Reflect(ClassBuilder<CutsceneG>& c);
  void Awake() override;
  void Start() override;

  Coroutine LandingSequence();
  Coroutine HandOverSequence();
  Coroutine IntroSequence();

  Ref<Animator> figure;             // setting: its transform's parent is the figure's root
  Ref<ParticleSystem> trailEffect;  // setting: played while the figure approaches
  Ref<Transform> npc;               // setting: a SoundSet on it, conversations on child 1 and under it
  Ref<Renderer> sceneRenderer;      // setting: hidden during the intro
  bool running = false;             // from the intro's start to the landing's end

 private:
  Ref<Transform> FigureRoot() const;
  void SetFigureState(int state) const;
  void SetOneShotSources(bool enabled) const;
  void ShowMessage(std::string_view key) const;
  void SetCameraEffectC(bool enabled) const;
  void ApplyAfterState();
  Coroutine Pan(Vector3 from, Vector3 to);
  Coroutine Approach();
};

}  // namespace vg
