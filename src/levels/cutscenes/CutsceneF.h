#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "services/ClipList.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;
class Behaviour;
class Component;
class GameObject;
class Material;
class Object;
class ParticleSystem;
class Performer;
class PlayerSoundSet;
class Transform;

// The arrival cutscene of the last boss's scene. A figure stands in for the player (the player's own
// sounds are played for it): it arrives from above (ArrivalSequence), three timed messages follow far off
// in the dark (MessageSequence), it is transformed in a white flash (ClosingSequence), and ResetActors
// hides it, puts the real player in place walking in by itself and gives control back. Beside the
// arrival, RevealObjects shows the sequence objects one every 2 s. Entered by a restart, the scene skips
// all of it and runs ResetActors at once. Each routine starts the next by name.
//
// The camera keeps rising once the intro has begun: nothing here clears cameraRising, so after a normal
// entry the camera climbs 0.2 units a second from where ResetActors puts it. Nothing in this scene
// switches the follow camera on again (Start switched it off) and the game flow places the camera only
// at set-up, so it climbs through the whole fight until the finale places it, and on from each of the
// finale's placements. After a restart it stays put.
//
// Other parts of the game name some members differently; these are the same members:
//   voiceClips   clips (the boss's intro subtitle plays the first, the dialogue the first two)
class CutsceneF : public MonoBehaviour, public Singleton<CutsceneF> {
 public:
  // Routines started by name: by Start and by each other.
  static constexpr char kArrivalSequence[] = "ArrivalSequence";
  static constexpr char kClosingSequence[] = "ClosingSequence";
  static constexpr char kMessageSequence[] = "MessageSequence";
  static constexpr char kRevealObjects[] = "RevealObjects";
  // What the scene and the code share: the three messages and the music of the closing.
  static constexpr std::string_view kMessageKeys[] = {"Message.Scene15.Arrival0", "Message.Scene15.Arrival1",
                                                      "Message.Scene15.Arrival2"};
  static constexpr std::string_view kClosingMusic = "Storm";
  // Where play begins: the player walks in from kPlayerStart under the camera at kPlayCamera, with the
  // opening object waiting at kOpeningObjectAt.
  static constexpr Vector3 kPlayerStart{40.0f, 0.0f, 0.0f};
  static constexpr Vector3 kPlayCamera{51.0f, 2.0f, -7.0f};
  static constexpr Vector3 kOpeningObjectAt{55.0f, 2.0f, 0.0f};
  // Yaws of the figures and the player's model: facing +x and -x.
  static constexpr Vector3 kFacingRight{0.0f, 90.0f, 0.0f};
  static constexpr Vector3 kFacingLeft{0.0f, -90.0f, 0.0f};

  static void Reflect(ClassBuilder<CutsceneF>& c);
  void Awake() override;
  void Start() override;
  void Update() override;

  // Ends the cutscene's state and starts play: the figure hidden, the player and the camera placed, the
  // player walking in with control back (its actions stay off: they come back elsewhere).
  void ResetActors();

  Coroutine ArrivalSequence();
  Coroutine MessageSequence();
  Coroutine ClosingSequence();
  // Shows the first hidden sequence object with its clip, waits 2 s and, unless the last object is
  // showing, starts itself again.
  Coroutine RevealObjects();

  Ref<GameObject> openingObject;  // setting: a character shown once play begins
  Ref<Transform> mainActor;       // setting: the figure, an Animator on its object, a Renderer on child 1
  Ref<Object> extraReference;     // setting nothing reads
  Ref<Transform> cameraTransform;  // the main camera's, taken at start
  bool actorSliding = false;       // the figure slides down into view
  bool cameraRising = false;
  Ref<Transform> introActor;  // setting: the second figure of the intro, an Animator on its object
  Ref<ParticleSystem> burstEffect;
  bool cameraDriftDown = false;
  bool cameraDriftForward = false;
  ClipList messageClips;  // setting: one per message
  Ref<AudioClip> impactClip;
  Ref<AudioClip> appearClip;
  Ref<AudioClip> transformClip;  // its length sets the closing's first wait
  std::vector<Ref<Performer>> performers;  // setting: 0 and 1 start with the closing
  Ref<GameObject> flashObject;             // setting: shown at the white flash
  Ref<Material> actorMaterial;             // setting: the figure's child 1 wears it once transformed
  bool cameraSinking = false;
  Ref<GameObject> revealObject;  // setting: shown in the closing
  bool actorWalking = false;
  ClipList voiceClips;                       // setting
  std::vector<Ref<GameObject>> sequenceObjects;  // setting: revealed one by one
  ClipList sequenceClips;                    // setting: one per sequence object, same index
  std::vector<Ref<Component>> groupMembers;  // setting: their objects are shown in the closing
  Ref<Behaviour> sceneBehaviour;             // setting: on for the message sequence

 private:
  static void Play(const Ref<AudioClip>& clip);
  // The player's sound set, on the player's object.
  static const PlayerSoundSet& PlayerSounds();
  void PlaceActor(const Vector3& position, const Vector3& euler) const;
  static void SetCameraEffect(bool on);
  void ShowMessage(int which, float seconds) const;
};

}  // namespace vg
