#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "services/AchievementIds.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;
class Collider;
class GameObject;
class Transform;

// Scene 4's lever puzzle. The player's attack strikes four levers: two drop the hanging pieces, one
// raises the lift and one lowers it. Both pieces in their sockets solve it: the scene's character moves
// on with a new key, the solution is saved with a checkpoint, the gate rises and an achievement comes.
// A solved puzzle comes up solved when the scene loads again.
//
// The dialogue calls the character's key holder DialogueKeyHolder; it is the character's NpcConversation
// (its key).
class GearLiftPuzzle : public MonoBehaviour, public Singleton<GearLiftPuzzle> {
 public:
  static void Reflect(ClassBuilder<GearLiftPuzzle>& c);
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  std::vector<Ref<Transform>> pieces;        // 2: hanging kinematic until their lever drops them
  std::vector<Ref<GameObject>> socketObjects;  // 4: socket A slides in 0 and shows 1; socket B 2 and 3
  bool watchingPiece = false;
  int pieceIndex = 0;
  Ref<Collider> blockCollider;  // on while unsolved
  int placedCount = 0;
  Ref<Transform> lift;  // its child 0 holds the gear wheels
  bool raising = false;
  bool lowering = false;
  Ref<Transform> character;
  Ref<Transform> gate;
  std::array<bool, 4> leverUsed{};  // a set flag blocks that lever
  std::vector<Ref<Collider>> socketColliders;  // 2
  std::vector<Ref<AudioClip>> clips;           // 4: lift loop, lift stop, piece placed, gate opens

  // A lever the player's attack struck.
  void OnAttackHit(Transform& lever);
  // The solved or the unsolved arrangement, from the saved flag.
  void Setup(bool keepCharacter);
  Coroutine LeverRoutine(Ref<Transform> lever);
  Coroutine RearmRoutine();
  // The scene starts it by name with the piece that reached its socket.
  Coroutine PiecePlacedRoutine(Ref<GameObject> piece);
  Coroutine CompletionRoutine();
  static constexpr char kLeverRoutine[] = "LeverRoutine";
  static constexpr char kRearmRoutine[] = "RearmRoutine";
  static constexpr char kPiecePlacedRoutine[] = "PiecePlacedRoutine";
  static constexpr char kCompletionRoutine[] = "CompletionRoutine";

  // The levers by object name: drop piece 0, drop piece 1, raise the lift, lower it.
  static constexpr std::array<std::string_view, 4> kLeverNames{"LiftLever1", "LiftLever2", "LiftLever3",
                                                               "LiftLever4"};
  // The character's key before and after the solution.
  static constexpr char kWaitingKey[] = "Dialogue.LiftKeeperWaiting";
  static constexpr char kSolvedKey[] = "Dialogue.LiftKeeperThanks";
  static constexpr std::string_view kAchievement = kAchievementIds[26];

  static constexpr float kDropHeight = 7.0f;  // a piece above this is let fall
  static constexpr float kLiftTop = 5.0f;
  static constexpr float kLiftBottom = -6.0f;
  static constexpr float kLiftSpeed = 2.0f;
  static constexpr float kGearSpeed = 200.0f;  // degrees per second
  static constexpr float kRearmSeconds = 5.0f;
  static constexpr int kPlayerLayer = 8;
  static constexpr int kPuzzleLayer = 15;
  static constexpr int kScene = 4;

 private:
  void StopLift(float height);
  // Moves from where it is toward the end by the fraction of the second passed, then sets it there, in
  // local or world space (a member routine: some fuzzing builds cannot build free-standing ones).
  Coroutine Slide(Ref<Transform> object, Vector3 end, bool local);
  // The socket's piece slides in and its second object comes on.
  Coroutine SocketAnimation(int socket);
  void TurnGears(float degrees);
  static Ref<Transform> PlayerTransform();

  std::vector<Ref<Transform>> m_gears;       // every transform under the lift's child 0
  std::array<bool, 2> m_socketFilled{};      // a socket counts once, however often its piece is reported
  bool m_layersIgnored = false;              // this puzzle let layers 8 and 15 pass through each other
};

}  // namespace vg
