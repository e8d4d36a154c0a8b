#pragma once

#include <string_view>

#include "bosses/Boss.h"
#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;
class GameObject;
struct SaveData;

// Scene 9 after its boss. On load the scene is arranged by the record: before the boss is beaten the
// waiting character stays hidden; afterwards the hidden object is gone and the character stands ready,
// its conversation picked from the story flags. When the boss dies its death routine starts PlayReveal
// by name: the camera cuts, a character arrives, the hidden object turns into its revealed form in slow
// motion, and boss, player and character are placed facing each other on the boss's side of the arena
// before a subtitle opens the dialogue, which takes the scene from there (control and the follow camera
// stay off).
//
// Other parts of the game name a member differently; these are the same member:
//   talker   revealObject
//   PlayReveal's registered name   Boss::kModeChase ("Chase"), the name the death routine starts
class RevealSequenceB : public MonoBehaviour, public Singleton<RevealSequenceB> {
 public:
  static void Reflect(ClassBuilder<RevealSequenceB>& c);
  void Awake() override;
  void Start() override;

  Coroutine PlayReveal();
  // The death routine starts the reveal by the text of the boss's chase mode: one name for both.
  static constexpr const char* kPlayReveal = Boss::kModeChase;

  // The waiting character's conversations, K1 to K6, and the line that opens the dialogue.
  static constexpr std::string_view kTalkKeys[] = {"Talk.Scene9.Reunion",     "Talk.Scene9.Stranger",
                                                   "Talk.Scene9.CompanionEnd", "Talk.Scene9.Waiting",
                                                   "Talk.Scene9.Homeward",     "Talk.Scene9.LastWord"};
  static constexpr std::string_view kSubtitleKey = "Subtitle.Scene9.Reveal";
  // The waiting character's conversation for a record in which the scene's boss is beaten.
  static std::string_view TalkKeyFor(const SaveData& record);

  Ref<GameObject> hiddenObject;    // replaced at the reveal
  Ref<GameObject> actor;           // arrives: a SoundSet, and an Animator on its first child
  Ref<GameObject> revealedObject;  // placed where hiddenObject was
  Ref<AudioClip> revealClip;
  Ref<GameObject> talker;  // met after the fight; its first child holds the conversation

  // The slow-motion step: one scaled second at a quarter speed.
  static constexpr float kSlowScale = 0.25f;
};

}  // namespace vg
