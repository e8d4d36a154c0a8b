#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/LeverSwing.h"
#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"
#include "services/ClipList.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Component;
class GameObject;
class Transform;

// The switch-and-deflector puzzle's controller (scene 23). The player's attack pulls one of two wall
// switches; each pull turns a deflector to its next of three positions under a fixed camera shot. An
// object bouncing off the deflectors can strike three targets: each swaps a pair of objects under a
// camera shot; X sets the unlock component's flag, Y and Z lower a gate. The three gates move between
// their start and a point 8 lower.
//
//   clips  0  camera snap   1  deflector bounce   2  gate move   3  waypoint mover reversing nearby
//          4  deflector turn
class ParentSwapSequence : public MonoBehaviour, public Singleton<ParentSwapSequence> {
 public:
  static void Reflect(ClassBuilder<ParentSwapSequence>& c);
  void Awake() override;
  void Start() override;

  static constexpr int kSnapClip = 0;
  static constexpr int kBounceClip = 1;
  static constexpr int kGateClip = 2;
  static constexpr int kWaypointClip = 3;
  static constexpr int kTurnClip = 4;
  static constexpr int kMoverCount = 3;
  static constexpr float kGateDrop = 8.0f;

  // The scene's object names.
  static constexpr std::string_view kSwitchA = "SwitchA";
  static constexpr std::string_view kSwitchB = "SwitchB";
  static constexpr std::string_view kTargetX = "TargetX";
  static constexpr std::string_view kTargetY = "TargetY";
  static constexpr std::string_view kTargetZ = "TargetZ";
  // The routines others start by name.
  static constexpr char kPullSwitch[] = "PullSwitch";
  static constexpr char kTurnDeflector[] = "TurnDeflector";
  static constexpr char kTargetHit[] = "TargetHit";

  std::vector<Ref<Transform>> deflectors;  // setting: each with a DeflectorState; child 0 turns
  std::vector<Ref<Transform>> movers;      // setting: the three gates
  Ref<Component> unlockComponent;          // setting: its first field, a flag, is set by target X
  // 0 to 2 the gates' start positions, 3 to 5 the same lowered; refilled at start whatever the scene set.
  std::vector<Vector3> moverPoints = std::vector<Vector3>(2 * kMoverCount);
  int spareSetting = 0;      // setting nothing reads
  bool switchAUsed = false;  // pulled, and its turn has not ended
  bool switchBUsed = false;
  std::vector<Ref<GameObject>> targetObjects;  // setting: pairs for X, Y, Z: first hidden, second shown
  ClipList clips;                              // setting: as listed above

  // Moves gate `index` toward its end or its start, cutting short only that gate's running move.
  void StartSequence(int index, int toEnd);
  // The player's attack struck `hit`: a switch of the puzzle is pulled.
  void OnObjectHit(Transform& hit);

  Coroutine MoveRoutine(int index, int toEnd);
  Coroutine PullSwitch(Ref<Transform> switchObject);
  Coroutine TurnDeflector(int index);
  Coroutine TargetHit(std::string targetName);

 private:
  // The by-name entry of a caller that holds the struck object's transform only as a reference.
  void ObjectHit(Ref<Transform> hit);

  LeverSwing m_leverSwing;
  std::vector<CoroutineHandle> m_moves = std::vector<CoroutineHandle>(kMoverCount);  // one per gate
};

}  // namespace vg
