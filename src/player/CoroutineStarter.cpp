#include "player/CoroutineStarter.h"

#include "platform/core/Core.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerStatus.h"

namespace vg {

void CoroutineStarter::Reflect(ClassBuilder<CoroutineStarter>& c) {
  c.Coroutine(kRoutine, &CoroutineStarter::CoroutineStarterRoutine);
}

void CoroutineStarter::Start() { StartCoroutine(CoroutineStarterRoutine()); }

Coroutine CoroutineStarter::CoroutineStarterRoutine() {
  co_await WaitForSeconds{kFuseSeconds};
  if (const Ref<ParticleSystem> particles = GetComponent<ParticleSystem>()) particles->Stop();
  transform().GetChild(0)->gameObject().SetActive(true);
  PlayerEquipment& equipment = *PlayerEquipment::instance;
  if (PlayerStatus::instance->canTakeDamage) {
    PlayerController::instance->ApplyHit(kDamage, kReactionState);
    equipment.attachedHazard = false;
  }
  co_await WaitForSeconds{kLingerSeconds};
  PlayerEquipment::instance->attachedHazard = false;
  Destroy(Ref<GameObject>(&gameObject()));
}

}  // namespace vg
