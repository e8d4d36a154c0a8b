#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/cutscenes/CaptionFader.h"
#include "platform/core/Color.h"
#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

namespace ui {
class UILabel;
}
template <class T>
class ClassBuilder;
class AudioClip;
class Behaviour;
class GameObject;
class Light;
class Performer;
class Transform;

// The story cutscene of scene 16: an opening, a slide show of seven pictures, then four sets (sky, dark,
// red, violet) switched whole, a caption line faded in and out in one label, and at the end the story
// progress saved and scene 3 loaded through the loading scene. The camera rail's events start the sky
// set's end, the dark set and the end by name, and swap the caption; a camera trigger stops the mover and
// starts the dark set's end, which runs on through the red set to the violet one. The skip control stops
// this component's routines and sounds itself, then calls CloseSequence.
//
// Other parts of the game name some members differently; these are the same members:
//   sceneClip   introClip          mover   effectPoint
class CutsceneC : public MonoBehaviour, public Singleton<CutsceneC> {
 public:
  // Routines started by name: by the rail's events, the camera trigger and Start.
  static constexpr char kLeaveSkySet[] = "LeaveSkySet";
  static constexpr char kEnterDarkSet[] = "EnterDarkSet";
  static constexpr char kEndSequence[] = "EndSequence";
  static constexpr char kSwapCaption[] = "SwapCaption";
  static constexpr char kLeaveDarkSet[] = "LeaveDarkSet";
  static constexpr char kOpeningSequence[] = "OpeningSequence";
  // Called by the hold-to-skip control.
  static constexpr char kCloseSequence[] = "CloseSequence";
  // The two lines the rail swaps in on the way.
  static constexpr char kRailCaptionKeyA[] = "Caption.Scene16.RailA";
  static constexpr char kRailCaptionKeyB[] = "Caption.Scene16.RailB";
  // The cutscene's own lines.
  static constexpr std::string_view kOpeningKey = "Caption.Scene16.Opening";
  static constexpr std::string_view kSlideKeys[] = {"Caption.Scene16.Slide0", "Caption.Scene16.Slide1",
                                                     "Caption.Scene16.Slide2", "Caption.Scene16.Slide3",
                                                     "Caption.Scene16.Slide4", "Caption.Scene16.Slide5",
                                                     "Caption.Scene16.Slide6"};
  static constexpr std::string_view kSkyKey = "Caption.Scene16.Sky";
  static constexpr std::string_view kDarkKey = "Caption.Scene16.Dark";
  static constexpr std::string_view kDarkClosingKey = "Caption.Scene16.DarkClosing";
  static constexpr std::string_view kRedKey = "Caption.Scene16.Red";
  static constexpr std::string_view kRedSecondKey = "Caption.Scene16.RedSecond";
  static constexpr std::string_view kVioletKey = "Caption.Scene16.Violet";
  static constexpr std::string_view kNeutralText = "";
  // The HUD's skip panel, and the story progress the end saves with the first stage's room and entry.
  static constexpr int kSkipPanel = 6;
  static constexpr int kEndProgress = 10;
  static constexpr int kNextRoom = 2;
  static constexpr int kNextEntryType = 1;
  static constexpr int kSlides = 7;
  static_assert(std::size(kSlideKeys) == kSlides);

  static void Reflect(ClassBuilder<CutsceneC>& c);
  void Awake() override;
  void Start() override;
  void Update() override;

  // The skip's end: the skip panel hidden, the music fading, the first sound source stopped, the end.
  void CloseSequence();
  // The caption line faded in (with a text, or none to keep the label's) or out.
  Coroutine FadeCaption(bool fadeIn, std::optional<std::string> text, float duration, float delay);

  Coroutine OpeningSequence();
  Coroutine SlideShow();
  Coroutine LeaveSkySet();
  Coroutine SwapCaption(std::string key);
  Coroutine EnterDarkSet();
  Coroutine LeaveDarkSet();
  Coroutine RedSetSequence();
  Coroutine EndSequence();
  void ApplySkySet();
  void ApplyDarkSet();
  void ApplyVioletSet();

  std::vector<Ref<GameObject>> slidePictures;   // each with its Animator
  std::vector<Ref<GameObject>> slideBackdrops;  // shown with the picture of the same index
  Ref<GameObject> titleObject;                  // with an Animator, shown in the opening
  Ref<ui::UILabel> captionLabel;
  std::vector<Ref<GameObject>> setPieces;  // 0 sky, 1 dark, 2 red, 3 violet
  Ref<Behaviour> setBehaviour;             // on with the sky set, off with the dark set
  std::vector<Ref<Light>> lights;          // 0 the key light, 1 a second light
  Ref<Transform> mover;                    // the dark set's travelling object; its first child animates
  std::vector<Ref<Transform>> riders;      // travel with the mover; their first children animate
  bool moving = false;                     // while set the mover travels forward
  std::vector<Ref<GameObject>> effectObjects;  // 0 dark set, 1 red set (particles), 2 the creature's
  Ref<Transform> finaleActor;                  // the red set's actor, with its Animator
  std::vector<Ref<Performer>> performers;      // one started by each set
  Ref<AudioClip> sceneClip;                    // played when the scene's music starts

  static constexpr float kMoverSpeed = 10.0f;  // units a second

 private:
  Coroutine Hold(float seconds);
  Coroutine Zoom(float from, float to, float seconds);
  // Start a caption fade beside the routine that asks for it.
  void CaptionOut(float duration, float delay);
  void CaptionIn(std::string_view key, float duration, float delay);
  void ShowSlide(int k);
  void SetCameraEffects(std::optional<bool> a, std::optional<bool> b);
  void Perform(int which);
  void SetAnimState(const Ref<Transform>& carrier, int state);

  CaptionFader m_fader;
};

}  // namespace vg
