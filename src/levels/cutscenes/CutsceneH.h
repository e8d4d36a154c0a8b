#pragma once

#include <string_view>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;
class NpcTalker;
class Transform;

// Scene 10's meeting: the player's entry into the meeting zone frames the guide, who greets; the
// conversation (the dialogue's) then asks for the visitor's arrival, the gate opening as the guide
// walks off, and the farewell, in which the visitor walks away and the meeting is saved as done with a
// checkpoint. The follow camera is off from the greeting to the gate, the player's actions from the
// greeting to the farewell. Once done, the scene starts with the gate open and the guide gone; the
// visitor is always hidden at start.
//
// Other parts of the game name some members differently; these are the same members:
//   actor    guide
class CutsceneH : public MonoBehaviour, public Singleton<CutsceneH> {
 public:
  // Started by name: PlayEvent by the meeting zone and the dialogue, PlayArrival by the dialogue.
  static constexpr char kPlayEvent[] = "PlayEvent";
  static constexpr char kPlayArrival[] = "PlayArrival";
  // PlayEvent's steps; any other does nothing.
  static constexpr int kGreeting = 0;
  static constexpr int kGateOpens = 1;
  static constexpr int kFarewell = 2;
  // The lines the steps show.
  static constexpr std::string_view kGreetingKey = "Subtitle.Scene10.Greeting";
  static constexpr std::string_view kVisitorLineKey = "Subtitle.Scene10.VisitorArrives";
  static constexpr std::string_view kGateLineKey = "Subtitle.Scene10.GateOpen";
  // The gate's local rotation, shut and open.
  static constexpr Vector3 kGateShut{-90.0f, 90.0f, 0.0f};
  static constexpr Vector3 kGateOpen{-90.0f, 0.0f, 0.0f};
  static constexpr float kWalkSeconds = 2.0f;
  static constexpr float kGateWaitSeconds = 2.0f;

  static void Reflect(ClassBuilder<CutsceneH>& c);
  void Awake() override;
  void Start() override;

  Coroutine PlayEvent(int step);
  Coroutine PlayArrival();

  Ref<GameObject> guide;  // with a SoundSet and an NpcTalker
  Ref<Transform> gate;
  Ref<NpcTalker> visitor;  // a SoundSet on its object

 private:
  // The steps' parts between their waits.
  void Greet();
  void BeginGateOpening();
  void FinishGateOpening();
  void BeginFarewell();
  void FinishFarewell();
};

}  // namespace vg
