#pragma once

#include <optional>
#include <string>

#include "levels/cutscenes/CaptionFader.h"
#include "platform/core/Color.h"
#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"
#include "services/ClipList.h"

namespace vg::ui {
class UILabel;
}

namespace vg {

template <class T>
class ClassBuilder;
class Behaviour;
class Cue;
class GameObject;
class Material;
class Transform;

// The narrated cutscene of the kind-1 boss's arena: a visitor descends while the camera pulls back,
// four chapters of narration with captions under three lighting presets, a finale in which the visitor
// dissolves, and a skip that reaches the finale's end state from any point. It sits on the game flow's
// object; the opening and the skip are started by name from outside, the descent starts chapter 1 and
// each chapter starts the next.
class CutsceneA : public MonoBehaviour {
 public:
  static constexpr char kPlayOpening[] = "PlayOpening";
  static constexpr char kSkipSequence[] = "SkipSequence";
  // What the scene and the code share: the opening's music and the closing subtitle.
  static constexpr char kOpeningMusic[] = "CutsceneAMusic";
  static constexpr char kClosingSubtitleKey[] = "Subtitle.CutsceneA.Closing";
  // The caption key of narration clip n (2 to 23).
  static std::string CaptionKey(int clip);

  // The HUD panels it uses: the status, the skip panel and the narration panel.
  static constexpr int kStatusPanel = 3, kSkipPanel = 6, kNarrationPanel = 7;
  // The descent: chapter 1 starts below kChapter1Height; the visitor stops at kDescentEnd and the
  // camera at kCameraEnd, whose z is where the descent ends (the finale brings the camera back there).
  static constexpr float kChapter1Height = 5.0f;
  static constexpr Vector3 kDescentEnd{-1.0f, 2.1f, 5.0f};
  static constexpr Vector3 kCameraEnd{-1.0f, 2.0f, -1.0f};
  // The camera's rotation where the descent starts and wherever it looks at the visitor from the front;
  // the visitor faces the camera.
  static constexpr Vector3 kCameraEuler{-5.0f, 0.0f, 0.0f};
  static constexpr Vector3 kActorEuler{0.0f, 180.0f, 0.0f};
  static constexpr float kDescentSpeed = 0.5f;
  static constexpr Vector3 kMoverEnd{-20.0f, 0.0f, 1.5f};
  static constexpr float kDissolveSeconds = 4.0f;
  // Chapter 2 holds its caption this long, whatever its clip's length.
  static constexpr float kChapter2Hold = 17.0f;

  static void Reflect(ClassBuilder<CutsceneA>& c);
  void Start() override;
  void Update() override;

  // Puts the boss, the player, the camera and the visitor where the descent begins and takes the
  // player's control.
  void PlaceActors();
  // Lighting preset 0, 1 or 2; any other mode changes nothing.
  void SetLighting(int mode);
  // The warm fog a zone of the arena asks for.
  void ApplyWarmFog();
  // The caption line: text none keeps the label's text.
  Coroutine FadeCaption(bool fadeIn, std::optional<std::string> text, float duration, float delay);

  Coroutine PlayOpening();
  Coroutine PlayChapter1();
  Coroutine PlayChapter2();
  Coroutine PlayChapter3();
  Coroutine PlayChapter4();
  Coroutine PlayFinale();
  Coroutine SkipSequence();

  Ref<GameObject> actor;                        // setting: the visitor, with an Animator on its object
  ClipList clips;                               // setting: 0 and 1 the opening, 2 to 23 one per narration
  bool descending = false;                      // the visitor descends and the camera pulls back
  bool chapter1Started = false;                 // set once, never cleared
  std::vector<Ref<Cue>> cueTargets;             // setting: the set pieces started one by one
  Ref<GameObject> visionObject;                 // setting: shown during one narration of chapter 1
  Ref<Transform> mover;                         // setting: travels across the finale's picture
  bool moverActive = false;                     // set by the finale, never cleared
  Ref<Material> dissolveMaterial;               // setting: what the visitor's renderers fade out with
  Ref<ui::UILabel> captionLabel;                // setting: the caption line
  std::vector<Ref<Behaviour>> sceneBehaviours;  // setting: off in the opening, on once placed

 private:
  void PlayClip(int clip);
  // Caption n in and the caption out, both over one second at once.
  void CaptionIn(int clip);
  void CaptionOut();
  // The wait of a narration: its clip's length less the second the caption takes to fade out (0 or
  // less ends the next frame).
  WaitForSeconds NarrationWait(int clip) const;
  // Off in the opening, on once the actors are placed or the cutscene is skipped.
  void SetSceneBehaviours(bool on);
  void CloseUpCamera();
  void SetBeautify(bool on);
  void SetCameraEffectB(bool on);
  void StartCue(int index);
  void StopRunningCues();
  // Chains into the next chapter; the skip stops it by this handle.
  void StartChapter(Coroutine chapter);
  // The end both the finale and the skip reach: the player back in control where the fight begins.
  void Restore();
  // The boss's closing line after the subtitle: clip kBossClosingClip of its sound set's list slot.
  void PlayBossClosingClip();
  static constexpr int kBossClosingClip = 1;

  CaptionFader m_fader;
  CoroutineHandle m_chapter;  // the chapter (or finale) running now
  bool m_skipped = false;     // once skipped, the descent starts no chapter
};

}  // namespace vg
