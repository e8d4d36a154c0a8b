#pragma once

#include <string_view>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;

// The trigger zones that hand events of three scenes to their cutscenes; the zone's object name says
// which zone it is. In scene 16 the main camera passing the dark set's end starts its closing, and the
// boat reaching its mooring stops; in scene 10 the player's entry starts the meeting until it is done;
// in scene 8 one zone holds the camera on the character in danger while the player is inside, and one
// sends the creature in once per window of the encounter. The zones keep nothing between calls.
//
// Other parts of the game name some members differently; these are the same members:
//   TalkKeyHolder              NpcConversation
//   TalkKeyHolder.talkKey      NpcConversation.key
//   CutsceneD.busy             CutsceneD.finished
//   CutsceneD.reactionReady    CutsceneD.countdownRunning
class CutsceneE : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<CutsceneE>& c);
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // The zones' object names.
  static constexpr std::string_view kDarkSetEndZone = "DarkSetEndZone";        // scene 16, the camera
  static constexpr std::string_view kMooringZone = "MooringZone";              // scene 16, the boat
  static constexpr std::string_view kMeetingZone = "MeetingZone";              // scene 10
  static constexpr std::string_view kEncounterViewZone = "EncounterViewZone";  // scene 8, the camera
  static constexpr std::string_view kCreatureZone = "CreatureZone";            // scene 8, the creature
  // What the mooring stops: scene 16's moving object.
  static constexpr std::string_view kMoverName = "Boat";
  // The character in danger's conversation while the camera holds on it.
  static constexpr std::string_view kWarningTalkKey = "Talk.Scene8.Warning";

  // Where the boat and its riders settle.
  static constexpr float kMooredAnimatorSpeed = 0.5f;
  static constexpr int kMooredMoverState = 3;
  static constexpr int kMooredRiderState = 0;
  // The encounter's view, the character's place in it, and the creature's way in.
  static constexpr Vector3 kEncounterCamera{465.0f, 76.0f, -20.0f};
  static constexpr Vector3 kEncounterNpc{474.0f, 74.5f, 12.5f};
  static constexpr Vector3 kEncounterNpcEuler{0.0f, 180.0f, 0.0f};
  static constexpr Vector3 kCreatureStart{520.0f, 72.0f, 0.0f};
  static constexpr Vector3 kCreatureEuler{0.0f, -90.0f, 0.0f};
  static constexpr Vector3 kCreatureDirection{0.0f, 0.0f, 1.0f};
  static constexpr float kCreatureSpeed = 12.5f;
  // The camera back behind the player when it leaves the encounter's view.
  static constexpr Vector3 kBehindPlayer{0.0f, 2.0f, -7.0f};

 private:
  void EndDarkSet(Collider& other);
  void Moor(Collider& other);
  void StartMeeting(Collider& other);
  void HoldEncounterView(Collider& other);
  void SendCreature(Collider& other);
};

}  // namespace vg
