#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;
class AudioClip;
class Collider;
class GameObject;
class Material;
class Performer;
class SoundSet;
class Transform;

// Scene 8's creature encounter: a character in danger (the npc), a second character and a creature that
// first shows itself, later comes back along the ground toward the npc, and is either driven off by the
// player's answer within five seconds or strikes (the scene restarts from its checkpoint). The encounter
// is a chain of routines, each started by name by a different party: the zone on this object starts the
// introduction, the dialogue the interlude, the world's animation event calls PlayReaction, the enemy
// contact the turn or the flash; a trigger zone of the scene sends the creature in and opens the window.
//
// Other parts of the game name some members differently; these are the same members:
//   busy           finished
//   reactionReady  countdownRunning
//   actor          npc
class CutsceneD : public MonoBehaviour, public Singleton<CutsceneD> {
 public:
  // Routines started by name.
  static constexpr char kCreatureStrikes[] = "CreatureStrikes";
  static constexpr char kIntroSequence[] = "IntroSequence";
  static constexpr char kDialogueInterlude[] = "DialogueInterlude";
  static constexpr char kRescueSequence[] = "RescueSequence";
  static constexpr char kTurnCreature[] = "TurnCreature";
  static constexpr char kFlashCreature[] = "FlashCreature";
  static constexpr char kPlayReaction[] = "PlayReaction";
  // The lines that hand over to the dialogue, and the npc's conversation after the rescue.
  static constexpr std::string_view kIntroSubtitleKey = "Subtitle.Scene8.Intro";
  static constexpr std::string_view kInterludeSubtitleKey = "Subtitle.Scene8.Interlude";
  static constexpr std::string_view kRescuedTalkKey = "Talk.Scene8.Rescued";
  // The window: it opens when the creature is this close (in x) to the npc, and closes with the strike.
  static constexpr float kReachDistance = 10.0f;
  static constexpr float kWindowSeconds = 5.0f;

  static void Reflect(ClassBuilder<CutsceneD>& c);
  void Awake() override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void Update() override;

  // The player's answer in time: the creature stops and the rescue starts (the caller checks that the
  // window is open).
  void PlayReaction();
  // Whether the player stands in front of the creature (the angle strictly above 90 degrees).
  bool IsPlayerInFront() const;

  Coroutine CreatureStrikes();
  Coroutine IntroSequence();
  Coroutine DialogueInterlude();
  Coroutine RescueSequence();
  Coroutine TurnCreature();
  Coroutine FlashCreature();

  Ref<GameObject> npc;  // the character in danger
  Ref<GameObject> secondCharacter;
  Ref<Transform> creature;  // with its AnimatedMover
  Ref<Performer> performer;
  Ref<Collider> colliderA;
  Ref<Collider> colliderB;
  bool approaching = false;       // the creature is on its way to the npc
  bool countdownRunning = false;  // the player's window is open
  float countdown = 0.0f;         // never reset: a later window in one load gets only what is left of 5 s
  bool readyForCreature = false;  // the zone that sends the creature may fire
  Ref<Collider> colliderC;
  std::vector<Ref<Material>> creatureMaterials;  // 0 normal, 1 the hit flash
  Ref<Collider> colliderD;
  bool finished = false;  // the encounter is over

 private:
  Ref<Animator> NpcAnimator() const;
  Ref<Animator> CreatureAnimator() const;
  Ref<SoundSet> CreatureSounds() const;
  static void Play(const Ref<AudioClip>& clip);
  Transform& PlayerTransform() const;  // for one call: the player may be gone after a wait
};

}  // namespace vg
