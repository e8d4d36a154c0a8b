#pragma once

#include <string_view>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "services/ClipList.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;
class Behaviour;
class GameObject;
class ParticleSystem;
class VideoPlayer;

// The end of the last boss's fight: a slowed blast at the boss, the finale (progress saved toward the
// hub, the characters, a white flash, a sinking object, a fade to black) and the closing video, after
// which the level ends into the hub. It sits beside the scene's CutsceneF, whose character and
// performers it drives; the boss's defeat starts BeginFinale by name. The finale runs once and leaves
// the player hidden and control off until the level ends.
//
// Other parts of the game name some members differently; these are the same members:
//   kBeginFinale   the boss's ending routine (started on the ending component of CutsceneF's object)
class TriggeredSequenceD : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<TriggeredSequenceD>& c);
  void Awake() override;
  void Start() override;
  void Update() override;

  Ref<ParticleSystem> burstA;
  Ref<GameObject> figure;  // with an Animator
  // Its transform's second child carries the glow's light, switched on with it.
  Ref<ParticleSystem> glow;
  Ref<GameObject> afterglow;  // shown at the white flash
  Ref<GameObject> sinker;     // sinks while `sinking` is set
  Ref<Object> extraSetting;   // setting nothing reads
  ClipList openingClips;      // the first plays as the finale starts
  Ref<AudioClip> flashClip;
  bool sinking = false;
  Ref<ParticleSystem> burstB;
  Ref<AudioClip> glowLoop;
  Ref<VideoPlayer> video;  // the closing video; its clip's length is the last wait
  Ref<GameObject> hiddenAtFlash;
  Ref<AudioClip> lateClip;
  Ref<GameObject> blastObject;  // placed at the boss
  Ref<AudioClip> blastClip;

  Coroutine BeginFinale();
  Coroutine PlayFinale();
  Coroutine PlayClosingVideo();
  // The name the boss's defeat starts BeginFinale by.
  static constexpr char kBeginFinale[] = "BeginFinale";

  // The sinker stops once it is no higher than this.
  static constexpr float kSinkFloor = 2.0f;
  static constexpr float kBlastScale = 0.25f;
  static constexpr float kBlastRealSeconds = 3.0f;
  static constexpr float kFlashScale = 0.5f;
  static constexpr std::string_view kAchievement = "ACH_35";
  static constexpr std::string_view kFinaleMusic = "Farewell";  // one of scene 15's music clips
  // The scene objects hidden as the video starts.
  static constexpr char kHiddenBeforeVideoA[] = "FinaleBackdrop";
  static constexpr char kHiddenBeforeVideoB[] = "FinaleForeground";
  // Where the saved checkpoint puts the next load: the hub's room 4.
  static constexpr int kHubScene = 1;
  static constexpr int kHubRoom = 4;
  static constexpr int kEntryType = 3;

 private:
  Ref<Behaviour> m_glowLight;  // found on waking
};

}  // namespace vg
