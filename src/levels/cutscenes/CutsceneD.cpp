#include "levels/cutscenes/CutsceneD.h"

#include "camera/FollowCamera.h"
#include "dialogue/NpcConversation.h"
#include "levels/cutscenes/CutsceneStaging.h"
#include "levels/cutscenes/Performer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameTags.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"
#include "services/SoundSet.h"
#include "world/AnimatedMover.h"

namespace vg {

namespace {

constexpr Vector3 kWideCamera{469.0f, 66.75f, -1.75f};
constexpr Vector3 kWideCameraEuler{-10.0f, -29.0f, 0.0f};
constexpr Vector3 kNpcCamera{487.0f, 66.75f, 7.5f};
constexpr Vector3 kNpcCameraEuler{0.0f, 22.0f, 0.0f};
constexpr Vector3 kCreatureEuler{20.0f, 130.0f, 0.0f};
constexpr Vector3 kGlideEnd{468.1f, 66.75f, -5.0f};
constexpr float kGlideSeconds = 1.5f;
constexpr Vector3 kStrikeCamera{469.0f, 76.0f, -4.0f};
constexpr float kStrikeX = 469.0f;
constexpr Vector3 kThrow{0.0f, 20.0f, 50.0f};  // (0, 2, 5) x 10, an impulse
constexpr Vector3 kFollowOffset{0.0f, 2.0f, -7.0f};
constexpr Vector3 kTurnEuler{0.0f, 40.0f, 0.0f};
constexpr Color kFlashColor{1.0f, 1.0f, 1.0f, 50.0f / 255.0f};

}  // namespace

void CutsceneD::Reflect(ClassBuilder<CutsceneD>& c) {
  c.Field("npc", &CutsceneD::npc);
  c.Field("secondCharacter", &CutsceneD::secondCharacter);
  c.Field("creature", &CutsceneD::creature);
  c.Field("performer", &CutsceneD::performer);
  c.Field("colliderA", &CutsceneD::colliderA);
  c.Field("colliderB", &CutsceneD::colliderB);
  c.Field("approaching", &CutsceneD::approaching);
  c.Field("countdownRunning", &CutsceneD::countdownRunning);
  c.Field("countdown", &CutsceneD::countdown);
  c.Field("readyForCreature", &CutsceneD::readyForCreature);
  c.Field("colliderC", &CutsceneD::colliderC);
  c.Field("creatureMaterials", &CutsceneD::creatureMaterials);
  c.Field("colliderD", &CutsceneD::colliderD);
  c.Field("finished", &CutsceneD::finished);
  c.Coroutine(kCreatureStrikes, &CutsceneD::CreatureStrikes);
  c.Coroutine(kIntroSequence, &CutsceneD::IntroSequence);
  c.Coroutine(kDialogueInterlude, &CutsceneD::DialogueInterlude);
  c.Coroutine(kRescueSequence, &CutsceneD::RescueSequence);
  c.Coroutine(kTurnCreature, &CutsceneD::TurnCreature);
  c.Coroutine(kFlashCreature, &CutsceneD::FlashCreature);
  c.Method(kPlayReaction, &CutsceneD::PlayReaction);
  RegisterInstance(c);
}

void CutsceneD::Awake() { BecomeInstance(); }

void CutsceneD::Start() {
  // Rooms 0 and 1 are where the npc waits, until the boss of scene 9 is cleared.
  const int room = GameFlowManager::instance->currentRoom;
  if (room > 1 || ((room == 0 || room == 1) && SaveManager::current.bossStageCleared3)) npc->SetActive(false);
  secondCharacter->SetActive(false);
  creature->gameObject().SetActive(false);
  colliderA->SetEnabled(false);
  colliderB->SetEnabled(false);
  if (SaveManager::current.dialogueFlag9) colliderC->SetEnabled(false);
  colliderD->SetEnabled(false);
}

void CutsceneD::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag(kPlayerTag) || SaveManager::current.dialogueFlag9) return;
  StartCoroutine(kIntroSequence);
  GetComponent<Collider>()->SetEnabled(false);
}

void CutsceneD::Update() {
  if (approaching) {
    // The window waits for the creature to come close.
    if (creature->position().x - npc->transform().position().x >= kReachDistance) return;
    SetAnimState(*NpcAnimator(), 8);
    approaching = false;
    RunTrace::Note("cutscene", "creature close, window open");
  }
  if (!countdownRunning) return;
  countdown += Time::deltaTime();
  if (countdown > kWindowSeconds) {
    StartCoroutine(kCreatureStrikes);
    countdownRunning = false;
  }
}

void CutsceneD::PlayReaction() {
  SetAnimState(*CreatureAnimator(), 5);
  Play(ClipAt(CreatureSounds()->clip04, 0));
  creature->gameObject().GetComponent<AnimatedMover>()->SetEnabled(false);
  StartCoroutine(kRescueSequence);
}

bool CutsceneD::IsPlayerInFront() const {
  const Vector3 fromPlayer = creature->position() - PlayerController::instance->cachedTransform->position();
  return Mathf::Abs(Vector3::Angle(creature->forward(), fromPlayer)) > 90.0f;
}

Coroutine CutsceneD::CreatureStrikes() {
  RunTrace::Note("cutscene", "creature strikes");
  GameFlowManager::instance->controlEnabled = false;
  PlayerActionLogic::instance->SetActionsEnabled(false);
  PlayerAnimation::instance->SetState(0);
  FollowCamera::instance->SetEnabled(false);
  PlaceMainCamera(kStrikeCamera, Vector3::zero());
  for (float elapsed = 0.0f; elapsed < 1.0f; elapsed += Time::deltaTime()) {
    const Vector3 at = creature->position();
    creature->SetPosition(Vector3::Lerp(at, Vector3(kStrikeX, at.y, at.z), elapsed));
    co_await NextFrame{};
  }
  const Vector3 at = creature->position();
  creature->SetPosition(Vector3(kStrikeX, at.y, at.z));
  SetAnimState(*CreatureAnimator(), 4);
  Play(FirstClip(CreatureSounds()->clip02));
  co_await WaitForSeconds{0.8f};
  Play(ClipAt(npc->GetComponent<SoundSet>()->clip05, 0));
  SetAnimState(*NpcAnimator(), 6);
  const Ref<Rigidbody> body = npc->GetComponent<Rigidbody>();
  body->SetIsKinematic(false);
  body->AddForce(kThrow, ForceMode::Impulse);
  body->SetUseGravity(true);
  co_await WaitForSeconds{2.0f};
  npc->SetActive(false);
  // The same restart as the player's death: from the last checkpoint.
  HudMenuManager::instance->StartCoroutine(HudMenuManager::kRestartFromCheckpointRoutine);
}

Coroutine CutsceneD::IntroSequence() {
  RunTrace::Note("cutscene", "creature encounter intro");
  GameFlowManager::instance->controlEnabled = false;
  const Ref<SoundSet> npcSounds = npc->GetComponent<SoundSet>();
  Play(FirstClip(npcSounds->clip14));
  PlayerTransform().SetPosition(Vector3(468.1f, 66.0f, 0.0f));
  PlayerAnimation::instance->SetState(1);
  PlayerController::instance->isInteracting = false;
  FollowCamera::instance->SetEnabled(false);
  PlaceMainCamera(kWideCamera, kWideCameraEuler);
  creature->gameObject().SetActive(true);
  creature->SetPositionAndRotation(Vector3(462.0f, 65.0f, 5.0f), Quaternion::Euler(kCreatureEuler));
  performer->Perform();
  co_await WaitForSeconds{1.0f};
  PlaceMainCamera(kNpcCamera, kNpcCameraEuler);
  npc->transform().SetPositionAndRotation(Vector3(489.0f, 66.0f, 10.0f),
                                          Quaternion::Euler(Vector3(0.0f, -130.0f, 0.0f)));
  npc->SetActive(true);
  SetAnimState(*NpcAnimator(), 8);
  co_await WaitForSeconds{1.0f};
  PlaceMainCamera(kWideCamera, kWideCameraEuler);
  creature->gameObject().SetActive(true);
  creature->SetPositionAndRotation(Vector3(465.5f, 64.5f, 2.0f), Quaternion::Euler(kCreatureEuler));
  SetAnimState(*CreatureAnimator(), 5);
  Play(ClipAt(CreatureSounds()->clip04, 0));
  PlayerTransform().SetEulerAngles(Vector3(0.0f, -90.0f, 0.0f));
  co_await WaitForSeconds{1.0f};
  const Ref<AnimatedMover> mover = creature->gameObject().GetComponent<AnimatedMover>();
  mover->speed = 2.0f;
  mover->direction = Vector3::up();
  mover->SetEnabled(true);
  co_await WaitForSeconds{2.0f};
  creature->gameObject().SetActive(false);
  PlaceMainCamera(Vector3(468.3f, 67.75f, -1.0f), Vector3(-20.0f, 0.0f, 0.0f));
  secondCharacter->transform().SetPositionAndRotation(Vector3(468.5f, 66.0f, 5.0f),
                                                      Quaternion::Euler(Vector3(0.0f, 180.0f, 0.0f)));
  secondCharacter->SetActive(true);
  SetAnimState(*secondCharacter, 3);
  const Ref<SoundSet> secondSounds = secondCharacter->GetComponent<SoundSet>();
  Play(FirstClip(secondSounds->clip14));
  co_await WaitForSeconds{kGlideSeconds};
  // Kept across frames: a camera destroyed mid-glide ends the routine with an error.
  const Ref<Transform> camera = &Camera::main()->transform();
  for (float elapsed = 0.0f; elapsed < kGlideSeconds; elapsed += Time::deltaTime()) {
    camera->SetPosition(Vector3::Lerp(camera->position(), kGlideEnd, elapsed / kGlideSeconds));
    co_await NextFrame{};
  }
  camera->SetPosition(kGlideEnd);
  Play(FirstClip(secondSounds->clip13));
  HudMenuManager::instance->ShowSubtitle(kIntroSubtitleKey);
}

Coroutine CutsceneD::DialogueInterlude() {
  RunTrace::Note("cutscene", "creature encounter interlude");
  HudMenuManager::instance->ShowPanel(HudMenuManager::kSubtitlePanel, false, 1);
  PlayerAnimation::instance->SetState(0);
  SetAnimState(*secondCharacter, 9);
  co_await WaitForSeconds{2.0f};
  secondCharacter->SetActive(false);
  PlaceMainCamera(kNpcCamera, kNpcCameraEuler);
  HudMenuManager::instance->ShowSubtitle(kInterludeSubtitleKey);
  Play(FirstClip(npc->GetComponent<SoundSet>()->clip15));
  readyForCreature = true;
}

Coroutine CutsceneD::RescueSequence() {
  RunTrace::Note("cutscene", "creature driven off");
  finished = true;
  countdownRunning = false;
  SetAnimState(*NpcAnimator(), 0);
  colliderB->SetEnabled(false);
  SetAnimState(*CreatureAnimator(), 10);
  colliderD->SetEnabled(false);
  Play(ClipAt(CreatureSounds()->clip04, 0));
  co_await WaitForSeconds{1.0f};
  const Ref<AnimatedMover> mover = creature->gameObject().GetComponent<AnimatedMover>();
  mover->direction = Vector3::up();
  mover->speed = 6.0f;
  mover->SetEnabled(true);
  co_await WaitForSeconds{2.0f};
  npc->transform().SetPositionAndRotation(Vector3(472.0f, 66.0f, 2.0f),
                                          Quaternion::Euler(Vector3(0.0f, 180.0f, 0.0f)));
  npc->GetComponentInChildren<NpcConversation>()->key = kRescuedTalkKey;
  Camera::main()->transform().SetPosition(PlayerTransform().position() + kFollowOffset);
  FollowCamera::instance->SetEnabled(true);
  creature->gameObject().SetActive(false);
}

Coroutine CutsceneD::TurnCreature() {
  const Quaternion start = creature->rotation();
  const Quaternion end = Quaternion::Euler(kTurnEuler);
  for (float elapsed = 0.0f; elapsed < 1.0f; elapsed += Time::deltaTime()) {
    creature->SetRotation(Quaternion::Lerp(start, end, elapsed));
    co_await NextFrame{};
  }
  creature->SetRotation(end);
}

Coroutine CutsceneD::FlashCreature() {
  finished = true;
  const Ref<Renderer> renderer = creature->gameObject().GetComponentInChildren<Renderer>();
  renderer->SetMaterial(At(creatureMaterials, 1));
  renderer->material()->SetColor(kFlashColor);
  co_await WaitForSeconds{1.0f};
  renderer->SetMaterial(At(creatureMaterials, 0));
}

Ref<Animator> CutsceneD::NpcAnimator() const {
  return npc->transform().GetChild(0)->gameObject().GetComponent<Animator>();
}

Ref<Animator> CutsceneD::CreatureAnimator() const { return creature->gameObject().GetComponent<Animator>(); }

Ref<SoundSet> CutsceneD::CreatureSounds() const { return creature->gameObject().GetComponent<SoundSet>(); }

void CutsceneD::Play(const Ref<AudioClip>& clip) { AudioManager::instance->PlaySfx(clip); }

Transform& CutsceneD::PlayerTransform() const { return PlayerAnimation::instance->transform(); }

}  // namespace vg
