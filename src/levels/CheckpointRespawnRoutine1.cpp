#include "levels/CheckpointRespawnRoutine1.h"

#include <iterator>
#include <string>
#include <string_view>

#include "camera/FollowCamera.h"
#include "dialogue/NpcTalker.h"
#include "enemies/EnemyAI.h"
#include "levels/CheckpointRespawn.h"
#include "levels/hub/LevelRoom.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"
#include "services/ScreenFadeOverlay.h"
#include "services/SoundSet.h"

namespace vg {

namespace {

constexpr int kReactionSubtitleFirst = 6;
constexpr int kReactionSubtitleLast = 99;
constexpr int kRespawnKeptProgress = 7;  // the respawn lifts any lower progress to it
constexpr int kRespawnProgressWithEquipment = 19;
constexpr int kRespawnProgressWithoutEquipment = 20;
constexpr float kRespawnYaw = 90.0f;
constexpr int kPlayerTurnedState = 1;
constexpr int kEnemyTurnedState = 7;
constexpr int kEnemyRevealedState = 4;
constexpr int kHiddenPanel = 3;
constexpr int kFirstPanelSet = 1;
constexpr int kMusicChannel = 0;
constexpr int kShotSoundGroup = 1;
constexpr Vector3 kFirstWalkTarget{611.5f, 52.0f, -30.0f};
constexpr Vector3 kSecondPlace{602.0f, 52.0f, 0.0f};
constexpr Vector3 kSecondWalkTarget{578.5f, 36.0f, 0.0f};
constexpr Vector3 kWalkOnTarget{601.0f, 36.0f, 0.0f};
constexpr float kFacingLeftYaw = -90.0f;
constexpr float kFacingRightYaw = 90.0f;
constexpr float kShotDistance = 4.0f;
constexpr float kPlayDistance = 7.0f;
constexpr Color kOpaque{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// What each event is, for the run's trace.
constexpr std::string_view kEventNames[] = {
    "the talking character reacts", "the encounter enemy turns around", "the respawn",
    "the encounter enemy is revealed", "the two-camera shot of character A", "character A turns and walks on"};

void PlayClip(const Ref<AudioClip>& clip) { AudioManager::instance->PlaySfx(clip); }

SoundSet& SoundsOf(const Component& component) { return *component.GetComponent<SoundSet>(); }

// A room, its extras and its contents, switched as a checkpoint switches them.
void SwitchRoom(GameFlowManager& flow, int index, bool active) {
  flow.SetRoomActive(index, active);
  LevelRoom& room = *At(flow.rooms, index);
  if (room.extras) flow.SetRoomExtrasActive(index, active);
  if (room.contentRoot) room.SetContentsActive(active);
}

void SetShotRoomShown(GameFlowManager& flow, bool shown) {
  LevelRoom& room = *At(flow.rooms, CheckpointRespawnRoutine1::kShotRoom);
  room.extras->SetActive(shown);
  room.root->SetActive(shown);
}

}  // namespace

Coroutine CheckpointRespawnRoutine1::Run(Ref<CheckpointRespawn> owner) {
  if (kind >= 0 && kind < static_cast<int>(std::size(kEventNames))) {
    RunTrace::Note("story", fmt::format("scripted event {}: {} (progress {})", kind,
                                        kEventNames[static_cast<std::size_t>(kind)],
                                        SaveManager::current.storyProgress));
  }
  switch (kind) {
    case 0:
      TalkingCharacter(*owner);
      break;
    case 1:
      co_await EnemyTurns(owner);
      break;
    case 2:
      co_await PlayerRespawns(owner);
      break;
    case 3:
      EnemyRevealed(*owner);
      break;
    case 4:
      co_await TwoCameraShot(owner);
      break;
    case 5:
      co_await CharacterWalksOn(owner);
      break;
    default:
      break;
  }
}

void CheckpointRespawnRoutine1::TalkingCharacter(CheckpointRespawn& owner) {
  GameFlowManager::instance->controlEnabled = false;
  const SaveData& record = SaveManager::current;
  const int progress = record.storyProgress;
  NpcTalker& character = *owner.characterB;
  const SoundSet& sounds = SoundsOf(character);
  if (progress != 0) {
    PlayClip(FirstClip(sounds.clip08));
    if (record.bossStageCleared6) {
      HudMenuManager::instance->ShowSubtitle(CheckpointRespawn::kReactionAfterFinaleSubtitle);
    } else if (progress >= kReactionSubtitleFirst && progress <= kReactionSubtitleLast) {
      HudMenuManager::instance->ShowSubtitle(
          fmt::format("{}{}", CheckpointRespawn::kReactionSubtitlePrefix, progress));
    }
    return;
  }
  PlayClip(FirstClip(sounds.clip12));
  const Vector3 player = PlayerController::instance->cachedTransform->position();
  character.walkTarget = Vector3(player.x + 2.0f, -2.0f, 0.0f);
  character.walking = true;
}

Coroutine CheckpointRespawnRoutine1::EnemyTurns(Ref<CheckpointRespawn> owner) {
  AudioManager::instance->StartCoroutine(AudioManager::kFadeRoutine, Value{kMusicChannel});
  GameFlowManager::instance->controlEnabled = false;
  // Held as a Ref across the frames: an enemy destroyed mid-turn ends the event with a script error.
  const Ref<Transform> enemy = owner->encounterEnemy;
  PlayClip(ClipAt(SoundsOf(*enemy).clip04, 0));
  PlayerAnimation::instance->animator->SetInteger(PlayerAnimation::kStateParameter, kPlayerTurnedState);
  startRotation = enemy->rotation();
  targetRotation = Quaternion::Euler(0.0f, enemy->eulerAngles().y - 180.0f, 0.0f);
  for (elapsed = 0.0f; elapsed < kEnemyTurnSeconds; elapsed += Time::deltaTime()) {
    enemy->SetRotation(Quaternion::Slerp(startRotation, targetRotation, 2.0f * elapsed));
    co_await NextFrame{};
  }
  enemy->SetRotation(targetRotation);
  EnemyAI& ai = *enemy->GetComponent<EnemyAI>();
  ai.state = CheckpointRespawn::kRunEventRoutine;
  ai.SetAnimState(kEnemyTurnedState);
}

Coroutine CheckpointRespawnRoutine1::PlayerRespawns(Ref<CheckpointRespawn> owner) {
  SaveData& record = SaveManager::current;
  if (record.storyProgress <= kRespawnKeptProgress) {
    record.storyProgress = kRespawnKeptProgress;
  } else {
    record.storyProgress = record.dialogueFlag1 ? kRespawnProgressWithEquipment : kRespawnProgressWithoutEquipment;
  }
  owner->characterB->ResetPose();
  const Ref<ScreenFadeOverlay> overlay = Camera::main()->GetComponent<ScreenFadeOverlay>();
  overlay->FadeTo(kOpaque, kFadeSeconds);
  co_await WaitForSeconds{kFadeSeconds};

  const Ref<Transform> player = PlayerController::instance->cachedTransform;
  player->SetPosition(kRespawnPosition);
  PlayerAnimation& animation = *PlayerAnimation::instance;
  animation.animator->transform().SetRotation(Quaternion::Euler(0.0f, kRespawnYaw, 0.0f));
  animation.SetState(0);
  const Ref<GameFlowManager> flow = GameFlowManager::instance;
  for (int i = kFirstResetRoom; i < static_cast<int>(flow->rooms.size()); ++i) SwitchRoom(*flow, i, false);
  flow->currentRoom = kRespawnRoom;
  for (int i = 1; i <= kRespawnRoom; ++i) SwitchRoom(*flow, i, true);
  co_await WaitForSeconds{kSaveDelay};

  SaveManager::SaveCheckpoint(0, player->position(), GameScenes::kFirstStage, flow->currentRoom, true, false);
  overlay->FadeTo(kClear, kFadeSeconds);
  owner->StartCoroutine(owner->RunEvent(0));
}

void CheckpointRespawnRoutine1::EnemyRevealed(CheckpointRespawn& owner) {
  GameFlowManager::instance->controlEnabled = false;
  Physics::IgnoreLayerCollision(CheckpointRespawn::kPlayerLayer, CheckpointRespawn::kEnemyLayer, true);
  Transform& enemy = *owner.encounterEnemy;
  FollowCamera::instance->StartCoroutine(FollowCamera::kPanToRoutine, Ref<Object>(owner.encounterEnemy));
  EnemyAI& ai = *enemy.GetComponent<EnemyAI>();
  ai.state = CheckpointRespawn::kRunEventRoutine;
  ai.SetAnimState(kEnemyRevealedState);
  PlayerAnimation::instance->SetState(0);
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  if (actions.isDrawingEnergy) actions.StopEnergyDraw();
}

Coroutine CheckpointRespawnRoutine1::TwoCameraShot(Ref<CheckpointRespawn> owner) {
  const Ref<GameFlowManager> flow = GameFlowManager::instance;
  flow->controlEnabled = false;
  PlayerController::instance->body->SetVelocity(Vector3::zero());
  PlayerActionLogic::instance->transform().SetPosition(kShotPlayerPosition);
  PlayerAnimation::instance->ReturnToIdle();
  AudioManager::instance->currentGroup = kShotSoundGroup;
  SetShotRoomShown(*flow, false);
  const Ref<Camera> cameraA = owner->cutsceneCameraA;
  cameraA->SetEnabled(true);
  owner->mainCamera->SetEnabled(false);
  const Ref<HudMenuManager> hud = HudMenuManager::instance;
  hud->ShowPanel(kHiddenPanel, false, kFirstPanelSet);
  const Ref<NpcTalker> character = owner->characterA;
  character->walkTarget = kFirstWalkTarget;
  character->walking = true;
  co_await WaitForSeconds{kShotSeconds};

  cameraA->transform().SetParent({}, true);
  SetShotRoomShown(*flow, true);
  cameraA->SetEnabled(false);
  const Ref<Camera> cameraB = owner->cutsceneCameraB;
  cameraB->SetEnabled(true);
  character->transform().SetPosition(kSecondPlace);
  character->transform().SetRotation(Quaternion::Euler(0.0f, kFacingLeftYaw, 0.0f));
  character->walkTarget = kSecondWalkTarget;
  co_await WaitForSeconds{kShotSeconds};

  const Ref<Transform> glide = &cameraB->transform();
  startPosition = glide->position();
  endPosition = kGlideEnd;
  for (elapsed = 0.0f; elapsed < kGlideSeconds; elapsed += Time::deltaTime()) {
    glide->SetPosition(Vector3::Lerp(startPosition, endPosition, elapsed / kGlideSeconds));
    co_await NextFrame{};
  }
  glide->SetPosition(endPosition);
  owner->mainCamera->SetEnabled(true);
  cameraB->SetEnabled(false);
  FollowCamera::instance->distance = kShotDistance;
  character->body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  PlayClip(FirstClip(SoundsOf(*character).clip08));
  hud->ShowSubtitle(CheckpointRespawn::kShotEndSubtitle);
  owner->shotEndCollider->SetEnabled(true);
  hud->ShowPanel(kHiddenPanel, true, kFirstPanelSet);
  flow->controlEnabled = true;
}

Coroutine CheckpointRespawnRoutine1::CharacterWalksOn(Ref<CheckpointRespawn> owner) {
  const Ref<NpcTalker> character = owner->characterA;
  Rigidbody& body = *character->body;
  body.SetConstraints(body.constraints() & ~RigidbodyConstraints::FreezeRotationY);
  const Quaternion from = Quaternion::Euler(0.0f, kFacingLeftYaw, 0.0f);
  const Quaternion to = Quaternion::Euler(0.0f, kFacingRightYaw, 0.0f);
  // The fixed step, not the frame time, is added each frame.
  for (elapsed = 0.0f; elapsed < kCharacterTurnSeconds; elapsed += Time::fixedDeltaTime()) {
    character->transform().SetRotation(Quaternion::Lerp(from, to, 2.0f * elapsed));
    co_await NextFrame{};
  }
  character->transform().SetRotation(to);
  character->walkTarget = kWalkOnTarget;
  character->walking = true;
  PlayerActionLogic::instance->SetActionsEnabled(true);
  FollowCamera::instance->distance = kPlayDistance;
}

}  // namespace vg
