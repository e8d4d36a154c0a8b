#include "levels/cutscenes/ColliderGrowSequence.h"

#include "levels/cutscenes/ColliderGrowSequenceRoutine1.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerEquipment.h"
#include "services/AudioManager.h"
#include "services/GameTags.h"

namespace vg {

namespace {

constexpr int kPlayerLayer = 8;
constexpr int kGroundLayer = 12;
constexpr int kEnergyLayer = 17;

}  // namespace

void ColliderGrowSequence::Reflect(ClassBuilder<ColliderGrowSequence>& c) {
  c.Field("impactPrefab", &ColliderGrowSequence::impactPrefab);
  c.Field("impactClip", &ColliderGrowSequence::impactClip);
}

void ColliderGrowSequence::OnEnable() { StartCoroutine(Grow()); }

void ColliderGrowSequence::OnDisable() {
  // Also called while its object is destroyed, when the box may be gone first.
  const Ref<BoxCollider> box = GetComponent<BoxCollider>();
  if (!box) return;
  box->SetCenter(Vector3::zero());
  box->SetSize(Vector3(0.5f, 0.5f, 0.5f));
}

Coroutine ColliderGrowSequence::Grow() {
  ColliderGrowSequenceRoutine1 routine;
  co_await routine.Run(*this);
}

void ColliderGrowSequence::OnTriggerEnter(Collider& other) {
  const GameObject& object = other.gameObject();
  const int layer = object.layer();
  const bool hits = layer == kPlayerLayer || layer == kEnergyLayer ||
                    (layer == kGroundLayer && object.name() != kPassThroughName);
  if (!hits) return;
  if (object.CompareTag(kPlayerTag)) {
    if (PlayerActionLogic::instance->bossHold) return;
    Object::Instantiate(impactPrefab, other.transform().position(), Quaternion::identity());
  } else {
    Object::Instantiate(impactPrefab, transform().position(), Quaternion::identity());
    AudioManager::instance->PlaySfx(impactClip);
    if (layer == kEnergyLayer) PlayerEquipment::instance->AddEnergy(-kEnergyCost);
  }
  gameObject().SetActive(false);
}

}  // namespace vg
