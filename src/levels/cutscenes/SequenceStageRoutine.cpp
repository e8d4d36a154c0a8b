#include "levels/cutscenes/SequenceStageRoutine.h"

#include "dialogue/PlayerAwareActor.h"
#include "enemies/EnemyAI.h"
#include "levels/cutscenes/SequenceStageHelper.h"
#include "platform/core/Core.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "services/AudioManager.h"
#include "services/SoundSet.h"

namespace vg {

namespace {

// The enemy kinds with a move.
constexpr int kWaveKind = 4;
constexpr int kReleaseKind = 5;
constexpr int kBurstKind = 6;
constexpr int kSweepKind = 7;
constexpr int kEffectKind = 14;

constexpr int kWaveObjects = 5;
constexpr float kFirstWaveReach = 2.5f;
constexpr float kBurstReach = 2.0f;

// The box's size and local position at each of the burst's four stages.
struct BurstStage {
  Vector3 size;
  Vector3 position;
};
constexpr BurstStage kBurstStages[] = {{{1.0f, 1.0f, 1.0f}, {0.0f, 0.5f, 0.0f}},
                                       {{1.0f, 1.0f, 2.0f}, {0.5f, 0.5f, 0.0f}},
                                       {{1.0f, 1.0f, 3.0f}, {1.0f, 0.5f, 0.0f}},
                                       {{1.0f, 1.0f, 4.0f}, {1.5f, 0.5f, 0.0f}}};

}  // namespace

Coroutine SequenceStageRoutine::Run() {
  const Ref<EnemyAI> enemy = m_owner->GetComponent<EnemyAI>();
  switch (enemy->kind) {
    case kWaveKind:
      co_await GroundWave(enemy);
      break;
    case kReleaseKind:
      ReleaseEffect();
      break;
    case kBurstKind:
      co_await Burst();
      break;
    case kSweepKind:
      co_await Sweep();
      break;
    case kEffectKind:
      EffectWithSound();
      break;
    default:
      break;
  }
}

Coroutine SequenceStageRoutine::GroundWave(Ref<EnemyAI> enemy) {
  facingRight = FacesRight();
  ShowWave(0, Ahead(kFirstWaveReach));
  for (int step = 1; step < kWaveObjects; ++step) {
    co_await WaitForSeconds{kWaveStepSeconds};
    if (!m_owner->PlaceWave(facingRight, step)) break;
    ShowWave(step, m_owner->wavePosition);
  }
  enemy->state = EnemyAI::kInitialState;
  m_owner->GetComponent<PlayerAwareActor>()->wasHit = false;
}

void SequenceStageRoutine::ReleaseEffect() {
  ParticleSystem& effect = *m_owner->mainEffect;
  if (!effect.transform().parent()) return;
  effect.Play();
  effect.transform().SetParent(Ref<Transform>());
}

Coroutine SequenceStageRoutine::Burst() {
  const float side = FacesRight() ? 1.0f : -1.0f;
  const Vector3 first = Ahead(kBurstReach);
  m_owner->mainEffect->transform().SetPosition(first);
  for (int n = 0; n < 4; ++n) {
    At(m_owner->burstEffects, n)->transform().SetPosition(first + Vector3(side * static_cast<float>(n), 0.0f, 0.0f));
  }
  PlayStepSound();
  m_owner->mainEffect->Play();
  // The box may be destroyed during a wait: every use goes through the checked handle.
  const Ref<BoxCollider> box = m_owner->hitBox;
  for (int n = 0; n < 4; ++n) {
    if (n > 0) co_await WaitForSeconds{kBurstStepSeconds};
    const BurstStage& stage = kBurstStages[n];
    box->SetSize(stage.size);
    box->transform().SetLocalPosition(stage.position);
    At(m_owner->burstEffects, n)->Play();
    if (n == 0) box->gameObject().SetActive(true);
  }
  co_await WaitForSeconds{kBurstHoldSeconds};
  box->gameObject().SetActive(false);
  m_owner->GetComponent<PlayerAwareActor>()->wasHit = false;
}

Coroutine SequenceStageRoutine::Sweep() {
  m_owner->mainEffect->Play();
  const Ref<Transform> box(&m_owner->hitBox->transform());
  box->gameObject().SetActive(true);
  startPosition = Vector3(0.0f, 2.0f, 2.0f);
  startScale = Vector3(1.0f, 4.0f, 4.0f);
  endPosition = Vector3(0.0f, 2.0f, 9.0f);
  endScale = Vector3(6.0f, 4.0f, 4.0f);
  box->SetLocalPosition(startPosition);
  box->SetLocalScale(startScale);
  for (elapsed = 0.0f; elapsed < kSweepSeconds; elapsed += Time::deltaTime()) {
    box->SetLocalPosition(Vector3::Lerp(startPosition, endPosition, elapsed * 2.0f));
    box->SetLocalScale(Vector3::Lerp(startScale, endScale, elapsed * 2.0f));
    co_await NextFrame{};
  }
  box->SetLocalPosition(endPosition);
  box->SetLocalScale(endScale);
  box->gameObject().SetActive(false);
  m_owner->transform().parent()->GetComponent<PlayerAwareActor>()->wasHit = false;
}

void SequenceStageRoutine::EffectWithSound() {
  m_owner->mainEffect->Play();
  PlayStepSound();
}

void SequenceStageRoutine::ShowWave(int n, const Vector3& point) {
  GameObject& object = *At(m_owner->waveObjects, n);
  object.transform().SetPosition(point);
  object.SetActive(true);
  PlayStepSound();
  m_owner->HitPlayerNear(object.transform().position());
}

void SequenceStageRoutine::PlayStepSound() {
  AudioManager::instance->PlaySfx(ClipAt(m_owner->GetComponent<SoundSet>()->clipList, 0));
}

bool SequenceStageRoutine::FacesRight() const {
  const float yaw = m_owner->transform().eulerAngles().y;
  return yaw != 270.0f && yaw != -90.0f;
}

Vector3 SequenceStageRoutine::Ahead(float distance) const {
  return m_owner->transform().position() + Vector3(FacesRight() ? distance : -distance, 0.0f, 0.0f);
}

}  // namespace vg
