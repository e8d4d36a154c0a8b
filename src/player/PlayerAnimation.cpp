#include "player/PlayerAnimation.h"

#include <algorithm>
#include <cmath>

#include "bosses/Boss.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerSoundSet.h"
#include "player/PlayerTrace.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"

namespace vg {

namespace {

const PlayerSoundSet& Sounds(const Component& self) { return *self.GetComponent<PlayerSoundSet>(); }

}  // namespace

void PlayerAnimation::Reflect(ClassBuilder<PlayerAnimation>& c) {
  using P = PlayerAnimation;
  c.Field("isDead", &P::isDead);
  c.Field("animator", &P::animator);
  c.Field("capsule", &P::capsule);
  c.Field("capsuleLift", &P::capsuleLift);
  c.Field("attackCombo", &P::attackCombo);
  c.Field("bossScene", &P::bossScene);
  c.Field("slideVariant", &P::slideVariant);
  c.Field("frontHurtState", &P::frontHurtState);
  c.Field("backHurtState", &P::backHurtState);
  c.Coroutine(kTurnRoutine, &P::TurnRoutine);
  RegisterInstance(c);
}

void PlayerAnimation::Awake() {
  BecomeInstance();
  // A player built without its model keeps the animator it was given.
  if (transform().childCount() > 0) {
    if (const Ref<Animator> model = transform().GetChild(0)->GetComponent<Animator>()) animator = model;
  }
  capsule = GetComponent<CapsuleCollider>();
  const int scene = SceneManager::GetActiveScene().buildIndex;
  bossScene = std::ranges::find(GameScenes::kBossArenas, scene) != std::end(GameScenes::kBossArenas);
}

void PlayerAnimation::SetState(int state) { animator->SetInteger(kStateParameter, state); }

int PlayerAnimation::State() const { return animator->GetInteger(kStateParameter); }

void PlayerAnimation::ReturnToIdle() {
  if (bossScene) {
    // The boss may be gone once it is beaten: no boss is not the kind that keeps the fight's idle.
    const bool keepsIdle = Boss::instance && Boss::instance->kind == kBossKeepsIdle;
    SetState(GameFlowManager::instance->bossDefeated && !keepsIdle ? 0 : 1);
    return;
  }
  if (isDead || PlayerController::instance->isHurt) return;
  SetState(PlayerEquipment::instance->InUse(4) ? 1 : 0);
}

bool PlayerAnimation::IsMovingHorizontally() const {
  return std::abs(PlayerController::instance->body->velocity().x) > 0.01f;
}

void PlayerAnimation::PlayAttack() {
  if (!PlayerController::instance->HasSurfaceContact()) {
    SetState(11);
    return;
  }
  const bool item4 = PlayerEquipment::instance->InUse(4);
  int c = attackCombo;
  if (item4) {
    c = c == 0 ? 1 : 0;
  } else {
    c = c < 2 ? c + 1 : 0;
  }
  attackCombo = c;
  if (item4) {
    SetState(c != 0 ? 73 : 70);
  } else {
    static constexpr int kGroundCombo[] = {21, 20, 19};
    SetState(kGroundCombo[c]);
  }
}

void PlayerAnimation::PlayJump(bool withVoice, int item2State) {
  const int state = State();
  if (PlayerController::instance->jumpAnimFlag) {
    if (PlayerEquipment::instance->currentItemType == 2) {
      SetState(item2State);
    } else {
      SetState(state == 9 ? 10 : 9);
    }
  } else {
    SetState(state == 10 ? 9 : 10);
  }
  AudioManager& audio = *AudioManager::instance;
  if (withVoice) {
    audio.PlaySfx(RandomClip(Sounds(*this).jumpClips));
    return;
  }
  const ClipList& group = audio.clipGroups[1];
  audio.PlaySfx(group.size() > 3 ? group[3] : Ref<AudioClip>{});
}

void PlayerAnimation::PlayWallJump() {
  SetState(PlayerController::instance->wallOnRight ? 30 : 13);
  AudioManager& audio = *AudioManager::instance;
  const PlayerSoundSet& sounds = Sounds(*this);
  audio.SetLoop(false, FirstClip(sounds.wallSlideLoopClip));
  audio.PlaySfx(RandomClip(sounds.jumpClips));
}

void PlayerAnimation::PlayCrouch() {
  if (State() == 35 || PlayerController::instance->isHurt) return;
  SetState(3);
}

void PlayerAnimation::PlayStand() {
  if (PlayerController::instance->isHurt) return;
  SetState(Boss::instance ? 1 : 0);
}

void PlayerAnimation::PlayFall() {
  PlayerController& controller = *PlayerController::instance;
  if (controller.IsGroundBelow() || controller.isHurt || isDead || controller.HasSurfaceContact()) return;
  controller.isFalling = true;
  SetState(37);
}

void PlayerAnimation::PlayLand() {
  if (!GameFlowManager::instance->controlEnabled) return;
  const PlayerController& controller = *PlayerController::instance;
  PlayerTrace::Landed(transform().position());
  if (!controller.IsCrouched() && !controller.isFrozen && !PlayerActionLogic::instance->walkIn) {
    const int state = State();
    if (state != 0 && state != 1 && state != 2) SetState(39);
  }
  if (controller.isFrozen) SetState(45);
}

void PlayerAnimation::PlayWallSlide() {
  const PlayerController& controller = *PlayerController::instance;
  if (controller.IsCrouched() || controller.isOnLadder) return;
  SetState(controller.wallOnRight ? 31 : 29);
}

void PlayerAnimation::PlayFrozen() { SetState(45); }

void PlayerAnimation::PlayHang() { SetState(8); }

void PlayerAnimation::PlayRopeGrab() { SetState(7); }

void PlayerAnimation::PlayHurt(int reactionState) {
  PlayerActionLogic::instance->StopEnergyDraw();
  int state = 0;
  if (reactionState == 18) {
    state = frontHurtState == 18 ? 90 : 18;
    frontHurtState = state;
  } else {
    state = backHurtState == 50 ? 91 : 50;
    backHurtState = state;
  }
  SetState(state);
  PlayerTrace::Hurt(state);
  AudioManager::instance->PlaySfx(RandomClip(Sounds(*this).hurtClips));
}

void PlayerAnimation::ResumeRun() {
  if (!PlayerActionLogic::instance->isAttacking) SetState(2);
}

void PlayerAnimation::StartSlide() {
  PlayerController::instance->isInteracting = true;
  PlayerActionLogic::instance->actionsEnabled = false;
  if (slideVariant != 0) {
    SetState(77);
    slideVariant = 0;
  } else {
    SetState(71);
    slideVariant = 1;
  }
}

void PlayerAnimation::BackToIdle() { ReturnToIdle(); }

float PlayerAnimation::CurrentStateProgress() const {
  return std::fmod(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

bool PlayerAnimation::IdleAllowedByState() const {
  switch (State()) {
    case 39:
    case 19:
    case 20:
    case 21:
      return false;
    case 26:
    case 67:
      return PlayerEquipment::instance->useFinished;
    default:
      return true;
  }
}

Coroutine PlayerAnimation::TurnRoutine(bool faceRight) {
  const Ref<Transform> model(&animator->transform());
  const Quaternion start = model->rotation();
  const Quaternion target = Quaternion::Euler(0.0f, faceRight ? 90.0f : -90.0f, 0.0f);
  float elapsed = 0.0f;
  while (elapsed < kTurnSeconds) {
    model->SetRotation(Quaternion::Slerp(start, target, elapsed / kTurnSeconds));
    co_await NextFrame{};
    if (!model) co_return;
    elapsed += Time::deltaTime();
  }
  model->SetRotation(target);
}

void PlayerAnimation::SetRenderersEnabled(const GameObject& object, bool enabled) {
  auto set = [enabled](Renderer& renderer) {
    renderer.SetEnabled(enabled);
    return false;  // all of them
  };
  object.VisitInChildren<Renderer>(true, set);
}

}  // namespace vg
