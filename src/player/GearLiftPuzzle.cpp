#include "player/GearLiftPuzzle.h"

#include <fmt/format.h>

#include "camera/FollowCamera.h"
#include "dialogue/NpcConversation.h"
#include "levels/LevelSoundSlots.h"
#include "levels/LeverSwing.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/core/RunTrace.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerController.h"
#include "player/PlayerSoundSet.h"
#include "services/AchievementTracker.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

constexpr int kLoopClip = 0, kStopClip = 1, kPlacedClip = 2, kGateClip = 3;

// Which lever the object is, 0 to 3, or -1.
int LeverOf(const Transform& lever) {
  for (std::size_t i = 0; i < GearLiftPuzzle::kLeverNames.size(); ++i)
    if (lever.name() == GearLiftPuzzle::kLeverNames[i]) return static_cast<int>(i);
  return -1;
}

void PlayPlayerClip(ClipList PlayerSoundSet::*slot) {
  const Ref<PlayerSoundSet> sounds = PlayerActionLogic::instance->GetComponent<PlayerSoundSet>();
  AudioManager::instance->PlaySfx(FirstClip((*sounds).*slot));
}

void PanCameraTo(const Ref<Transform>& target) {
  FollowCamera::instance->StartCoroutine(FollowCamera::kPanToRoutine, Value(Ref<Object>(target)));
}

void PlaceCharacter(Transform& character, const Vector3& at, const char* key) {
  character.SetPosition(at);
  character.SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
  character.gameObject().GetComponentInChildren<NpcConversation>(true)->key = key;
}

}  // namespace

void GearLiftPuzzle::Reflect(ClassBuilder<GearLiftPuzzle>& c) {
  c.Field("pieces", &GearLiftPuzzle::pieces);
  c.Field("socketObjects", &GearLiftPuzzle::socketObjects);
  c.Field("watchingPiece", &GearLiftPuzzle::watchingPiece);
  c.Field("pieceIndex", &GearLiftPuzzle::pieceIndex);
  c.Field("blockCollider", &GearLiftPuzzle::blockCollider);
  c.Field("placedCount", &GearLiftPuzzle::placedCount);
  c.Field("lift", &GearLiftPuzzle::lift);
  c.Field("raising", &GearLiftPuzzle::raising);
  c.Field("lowering", &GearLiftPuzzle::lowering);
  c.Field("character", &GearLiftPuzzle::character);
  c.Field("gate", &GearLiftPuzzle::gate);
  c.Field("socketColliders", &GearLiftPuzzle::socketColliders);
  c.Field("clips", &GearLiftPuzzle::clips);
  c.Method("Setup", &GearLiftPuzzle::Setup);
  c.Coroutine(kLeverRoutine, &GearLiftPuzzle::LeverRoutine);
  c.Coroutine(kRearmRoutine, &GearLiftPuzzle::RearmRoutine);
  c.Coroutine(kPiecePlacedRoutine, &GearLiftPuzzle::PiecePlacedRoutine);
  c.Coroutine(kCompletionRoutine, &GearLiftPuzzle::CompletionRoutine);
  RegisterInstance(c);
}

void GearLiftPuzzle::Awake() { BecomeInstance(); }

void GearLiftPuzzle::Start() {
  // The gears are every transform below the lift's child 0, found once.
  const Ref<Transform> holder = lift->GetChild(0);
  for (const Ref<Transform>& part : holder->gameObject().GetComponentsInChildren<Transform>(true))
    if (part != holder) m_gears.push_back(part);
  Setup(false);
}

// Layers 8 and 15 pass through each other only while this puzzle stands unsolved: a later scene must
// not inherit that.
void GearLiftPuzzle::OnDestroy() {
  if (m_layersIgnored) Physics::IgnoreLayerCollision(kPlayerLayer, kPuzzleLayer, false);
  m_layersIgnored = false;
}

void GearLiftPuzzle::Setup(bool keepCharacter) {
  if (SaveManager::current.liftPuzzleSolved) {
    leverUsed.fill(true);
    gate->gameObject().SetActive(false);
    blockCollider->SetEnabled(false);
    for (const Ref<Transform>& piece : pieces) piece->gameObject().SetActive(false);
    for (const Ref<Collider>& socket : socketColliders) socket->SetEnabled(false);
    Physics::IgnoreLayerCollision(kPlayerLayer, kPuzzleLayer, false);
    m_layersIgnored = false;
    if (!keepCharacter) character->gameObject().SetActive(false);
    return;
  }
  blockCollider->SetEnabled(true);
  PlaceCharacter(*character, Vector3(392.0f, -2.0f, 1.0f), kWaitingKey);
  for (const Ref<GameObject>& object : socketObjects) object->SetActive(false);
  Physics::IgnoreLayerCollision(kPlayerLayer, kPuzzleLayer, true);
  m_layersIgnored = true;
}

void GearLiftPuzzle::OnAttackHit(Transform& lever) {
  const int index = LeverOf(lever);
  if (index < 0 || leverUsed[static_cast<std::size_t>(index)]) return;
  if (index >= 2) AudioManager::instance->SetLoop(true, At(clips, kLoopClip));
  StartCoroutine(kLeverRoutine, Value(Ref<Object>(Ref<Transform>(&lever))));
  leverUsed[static_cast<std::size_t>(index)] = true;
  RunTrace::Note("puzzle", fmt::format("{} struck", lever.name()));
}

void GearLiftPuzzle::TurnGears(float degrees) {
  for (const Ref<Transform>& gear : m_gears) gear->Rotate(Vector3(0.0f, degrees, 0.0f));
}

void GearLiftPuzzle::StopLift(float height) {
  AudioManager& audio = *AudioManager::instance;
  audio.SetLoop(false, At(clips, kLoopClip));
  audio.PlaySfx(At(clips, kStopClip));
  const Vector3 at = lift->position();
  lift->SetPosition(Vector3(at.x, height, at.z));
  RunTrace::Note("puzzle", fmt::format("the lift stops at {}", height));
}

void GearLiftPuzzle::Update() {
  const float dt = Time::deltaTime();
  if (watchingPiece) {
    Transform& piece = *At(pieces, pieceIndex);
    if (piece.position().y > kDropHeight) {
      if (piece.parent()) RunTrace::Note("puzzle", fmt::format("{} drops", piece.name()));
      piece.GetComponent<Rigidbody>()->SetIsKinematic(false);
      piece.SetParent({});
    } else {
      PlayerActionLogic::instance->SetActionsEnabled(true);
      watchingPiece = false;
    }
  }
  if (raising) {
    if (lift->position().y < kLiftTop) {
      lift->Translate(Vector3::up() * (kLiftSpeed * dt));
      TurnGears(-kGearSpeed * dt);
    } else {
      StopLift(kLiftTop);
      raising = false;
    }
  }
  if (lowering) {
    if (lift->position().y > kLiftBottom) {
      lift->Translate(Vector3::down() * (kLiftSpeed * dt));
      TurnGears(kGearSpeed * dt);
    } else {
      StopLift(kLiftBottom);
      for (const Ref<Transform>& piece : pieces)
        if (piece->position().y < 0.0f) piece->GetComponent<Rigidbody>()->SetIsKinematic(false);
      lowering = false;
    }
  }
}

Coroutine GearLiftPuzzle::LeverRoutine(Ref<Transform> lever) {
  co_await LeverSwing{}.Swing(LeverSwing::HandleOf(*lever));
  switch (LeverOf(*lever)) {
    case 0:
    case 1:
      pieceIndex = LeverOf(*lever);
      watchingPiece = true;
      break;
    case 2:
      raising = true;
      RunTrace::Note("puzzle", "the lift rises");
      break;
    case 3:
      lowering = true;
      RunTrace::Note("puzzle", "the lift goes down");
      break;
    default:
      break;
  }
  PlayPlayerClip(LevelSoundSlots::kObjectClip);
  StartCoroutine(kRearmRoutine);
}

Coroutine GearLiftPuzzle::Slide(Ref<Transform> object, Vector3 end, bool local) {
  for (float t = 0.0f; t < 1.0f; t += Time::deltaTime()) {
    if (local) {
      object->SetLocalPosition(Vector3::Lerp(object->localPosition(), end, t));
    } else {
      object->SetPosition(Vector3::Lerp(object->position(), end, t));
    }
    co_await NextFrame{};
  }
  if (local) {
    object->SetLocalPosition(end);
  } else {
    object->SetPosition(end);
  }
}

Coroutine GearLiftPuzzle::SocketAnimation(int socket) {
  const std::ptrdiff_t first = socket == 0 ? 0 : 2;
  const Ref<GameObject> slider = At(socketObjects, first);
  AudioManager::instance->PlaySfx(At(clips, kPlacedClip));
  const float x = socket == 0 ? 413.0f : 419.0f;
  slider->transform().SetLocalPosition(Vector3(x, -6.3f, 1.0f));
  slider->SetActive(true);
  co_await Slide(Ref<Transform>(&slider->transform()), Vector3(x, -6.3f, 3.6f), true);
  At(socketObjects, first + 1)->SetActive(true);
}

Coroutine GearLiftPuzzle::RearmRoutine() {
  co_await WaitForSeconds{kRearmSeconds};
  leverUsed.fill(false);
}

Ref<Transform> GearLiftPuzzle::PlayerTransform() { return PlayerController::instance->cachedTransform; }

Coroutine GearLiftPuzzle::PiecePlacedRoutine(Ref<GameObject> piece) {
  const int socket = piece.get() == &At(pieces, 0)->gameObject() ? 0 : 1;
  // A socket already filled counts no second time and only shows its piece going in again: nothing
  // would give the actions or the camera back after it.
  if (m_socketFilled[static_cast<std::size_t>(socket)]) {
    co_await SocketAnimation(socket);
    co_return;
  }
  m_socketFilled[static_cast<std::size_t>(socket)] = true;
  ++placedCount;
  // Only the placement that fills the second socket solves it, even while an earlier one still runs.
  const bool solves = placedCount == 2;
  RunTrace::Note("puzzle", fmt::format("{} placed in socket {} ({} of 2)", piece->name(), socket == 0 ? 'A' : 'B',
                                       placedCount));
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  PlayPlayerClip(LevelSoundSlots::kObjectClip);
  actions.SetActionsEnabled(false);
  PanCameraTo(Ref<Transform>(&At(socketObjects, socket == 0 ? 0 : 2)->transform()));
  co_await WaitForSeconds{1.0f};

  co_await SocketAnimation(socket);
  co_await WaitForSeconds{1.0f};

  At(socketColliders, socket)->SetEnabled(false);
  Transform& player = actions.transform();
  if (player.position().y < kLiftBottom) player.SetPosition(Vector3(player.position().x, kLiftBottom, 0.0f));
  if (placedCount == 1) {
    PanCameraTo(PlayerTransform());
    actions.SetActionsEnabled(true);
  }
  if (solves) {
    blockCollider->SetEnabled(false);
    PlaceCharacter(*character, Vector3(445.0f, -2.0f, 1.0f), kSolvedKey);
    SaveManager::current.liftPuzzleSolved = true;
    RunTrace::Note("puzzle", "solved");
    SaveManager::SaveCheckpoint(0, player.position(), kScene, GameFlowManager::instance->currentRoom, true, false);
    PanCameraTo(character);
    StartCoroutine(kCompletionRoutine);
  }
}

Coroutine GearLiftPuzzle::CompletionRoutine() {
  co_await WaitForSeconds{1.0f};
  AudioManager::instance->PlaySfx(At(clips, kGateClip));
  co_await Slide(gate, gate->position() + Vector3(0.0f, 5.0f, 0.0f), false);
  RunTrace::Note("puzzle", "the gate is open");
  PlayPlayerClip(LevelSoundSlots::kClearClip);
  co_await WaitForSeconds{1.0f};
  Setup(true);
  PlayerActionLogic::instance->SetActionsEnabled(true);
  PanCameraTo(PlayerTransform());
  AchievementTracker::instance->Unlock(kAchievement);
}

}  // namespace vg
