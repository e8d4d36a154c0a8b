#include "bosses/Boss.h"

#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "player/PlayerController.h"

namespace vg {

void Boss::Reflect(ClassBuilder<Boss>& c) {
  c.Field("kind", &Boss::kind);
  c.Field("mode", &Boss::mode);
  c.Field("cachedTransform", &Boss::cachedTransform);
  c.Field("animator", &Boss::animator);
  c.Field("health", &Boss::health);
  c.Field("deflectedShot", &Boss::deflectedShot);
  c.Field("phaseProgress", &Boss::phaseProgress);
  c.Field("holdTimer", &Boss::holdTimer);
  c.Field("kind1Transform", &Boss::kind1Transform);
  c.Method("TakeDamage", &Boss::TakeDamage);
  c.Method("CheckPhase", &Boss::CheckPhase);
  c.Method(kDelayedAction, &Boss::DelayedAction);
  c.Coroutine(kDeflectRoutine, &Boss::DeflectRoutine);
  c.Coroutine(kMarkerRevealRoutine, &Boss::MarkerRevealRoutine);
  c.Coroutine(kTeleportRoutine, &Boss::TeleportRoutine);
  c.Method("Kind2Trigger", &Boss::Kind2Trigger);
  c.Method("BeginEncounter", &Boss::BeginEncounter);
  c.Method("OnPlayerContact", &Boss::OnPlayerContact);
  c.Coroutine(kLightsRestoredRoutine, &Boss::LightsRestoredRoutine);
  c.Coroutine(kArenaTriggerRoutine, &Boss::ArenaTriggerRoutine);
  RegisterInstance(c);
}

void Boss::Awake() {
  BecomeInstance();
  cachedTransform = Ref<Transform>(&transform());
}

void Boss::Kind2Trigger() {
  constexpr int kSeizingBoss = 2;
  if (kind != kSeizingBoss || !gameObject().activeInHierarchy()) return;
  StartCoroutine(kKind2PlayerDownRoutine);
  StartCoroutine(kKind2ObjectShrinkRoutine);
}

// For now only the mode each cycle starts in; the cycles' moves come with the fights. Kind 5's cycle is
// its attack loop, which has no mode of its own to start in.
void Boss::BeginEncounter() {
  switch (kind) {
    case 0:
      mode = kModeRun;
      return;
    case 1:
      mode = kModeActorLift;
      return;
    case 2:
      mode = kModeCycleStart;
      return;
    case 3:
      mode = kModeReturn;
      return;
    case 4:
      mode = kModeChase;
      return;
    default:
      return;
  }
}

void Boss::OnPlayerContact() {
  constexpr int kSeizingBoss = 2;
  constexpr int kChargingBoss = 4;
  if (kind == kSeizingBoss) {
    if (const Ref<PlayerController>& player = PlayerController::instance) {
      player->ApplyHit(1.0f, player->HitReactionState(cachedTransform));
    }
    mode = kModeCycleStart;
  } else if (kind == kChargingBoss) {
    mode = kModeContact;
  }
}

void Boss::TakeDamage(int amount) { health -= amount; }

void Boss::CheckPhase() {}

void Boss::DelayedAction() {}

Coroutine Boss::DeflectRoutine() { co_return; }

Coroutine Boss::MarkerRevealRoutine(bool /*final*/) { co_return; }

Coroutine Boss::TeleportRoutine(bool /*skipIntro*/) { co_return; }

// The arena's routine; the fights give it its moves.
Coroutine Boss::ArenaTriggerRoutine() { co_return; }

// What the boss does as the lights come back comes with its fight, so for now the run shows that it
// heard. The lighting tells only the boss that reacts, so the routine itself asks no kind.
Coroutine Boss::LightsRestoredRoutine(int /*phase*/) {
  RunTrace::Note("boss", "the boss sees the lights come back");
  co_return;
}

}  // namespace vg
