#include "levels/cutscenes/SequenceStageHelper.h"

#include "enemies/EnemyAI.h"
#include "levels/cutscenes/SequenceStageRoutine.h"
#include "platform/core/Core.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerStatus.h"
#include "services/AudioManager.h"
#include "services/SoundSet.h"

namespace vg {

void SequenceStageHelper::Reflect(ClassBuilder<SequenceStageHelper>& c) {
  c.Field("burstEffects", &SequenceStageHelper::burstEffects);
  c.Field("mainEffect", &SequenceStageHelper::mainEffect);
  c.Field("hazardEffect", &SequenceStageHelper::hazardEffect);
  c.Field("hitBox", &SequenceStageHelper::hitBox);
  c.Field("waveObjects", &SequenceStageHelper::waveObjects);
  c.Field("wavePosition", &SequenceStageHelper::wavePosition);
  c.Coroutine(kRunSequence, &SequenceStageHelper::RunSequence);
}

void SequenceStageHelper::Start() {
  if (hitBox) hitBox->gameObject().SetActive(false);
  for (const Ref<GameObject>& object : waveObjects) {
    object->transform().SetParent(Ref<Transform>());
    object->SetActive(false);
  }
  for (const Ref<ParticleSystem>& effect : burstEffects) effect->transform().SetParent(Ref<Transform>());
  if (mainEffect) mainEffect->transform().SetParent(Ref<Transform>());
}

Coroutine SequenceStageHelper::RunSequence() {
  SequenceStageRoutine routine(*this);
  co_await routine.Run();
}

void SequenceStageHelper::HitPlayerNear(const Vector3& point) {
  const Ref<PlayerController>& player = PlayerController::instance;
  if (!player || Vector3::Distance(player->transform().position(), point) >= kHitReach) return;
  if (!player->HasSurfaceContact()) return;
  if (!PlayerStatus::instance->canTakeDamage || PlayerAnimation::instance->isDead || player->isHurt) return;
  player->ApplyHit(kHitDamage, kHitReaction);
  AudioManager::instance->PlaySfx(FirstClip(GetComponent<SoundSet>()->clip10));
  GetComponent<EnemyAI>()->state = EnemyAI::kInitialState;
}

bool SequenceStageHelper::PlaceWave(bool facingRight, int step) {
  float reach = 4.5f;
  if (step == 2) reach = 6.5f;
  if (step == 3) reach = 8.5f;
  if (step == 4) reach = 10.5f;
  const Vector3 ahead(facingRight ? reach : -reach, 0.0f, 0.0f);
  const Vector3 own = transform().position();
  wavePosition = own + ahead;
  RaycastHit ground;
  return Physics::Raycast(own + ahead + Vector3(0.0f, 0.1f, 0.0f), Vector3::down(), ground, Physics::Infinity,
                          kGroundMask) &&
         ground.distance < 0.5f;
}

}  // namespace vg
