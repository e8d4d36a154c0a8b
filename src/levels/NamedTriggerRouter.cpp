#include "levels/NamedTriggerRouter.h"

#include <fmt/format.h>

#include "camera/FollowCamera.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/GameTags.h"
#include "services/SwitchRegistry.h"

namespace vg {
namespace {

void PlaySwitchClip(const SwitchRegistry& registry) { AudioManager::instance->PlaySfx(registry.triggerClip); }

// What the camera shows for the kind; null when the registry lacks it.
Ref<Transform> PointOfInterest(const SwitchRegistry& registry, int kind) {
  if (kind == NamedTriggerRouter::kTimedKind) {
    if (!InRange(registry.objects, NamedTriggerRouter::kTimedPointOfInterest)) return {};
    const Ref<GameObject> object = At(registry.objects, NamedTriggerRouter::kTimedPointOfInterest);
    return object ? Ref<Transform>(&object->transform()) : Ref<Transform>();
  }
  if (!InRange(registry.behaviours, kind)) return {};
  const Ref<Behaviour> behaviour = At(registry.behaviours, kind);
  return behaviour ? Ref<Transform>(&behaviour->transform()) : Ref<Transform>();
}

void PanTo(FollowCamera& camera, const Ref<Transform>& destination) {
  camera.StartCoroutine(FollowCamera::kPanToRoutine, Ref<Object>(destination));
}

}  // namespace

void NamedTriggerRouter::Reflect(ClassBuilder<NamedTriggerRouter>& c) {
  c.Coroutine(kShowSwitchRoutine, &NamedTriggerRouter::ShowSwitch);
}

void NamedTriggerRouter::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(kPlayerTag)) return;
  SwitchRegistry* registry = SwitchRegistry::instance.get();
  if (registry == nullptr) return;
  const std::string& own = name();
  if (own == kSwitchAName) {
    Fire(0, true);
  } else if (own == kSwitchBName) {
    Fire(1, true);
  } else if (own == kTimedSwitchName) {
    if (registry->timerRunning) return;
    Fire(kTimedKind, false);
    registry->timerRunning = true;
  } else if (own == kLightSwitchName) {
    RunTrace::Note("switch", fmt::format("{} pressed", own));
    registry->StartCoroutine(SwitchRegistry::kLightRoutine);
    PlaySwitchClip(*registry);
    DisableOwnCollider();
  }
}

void NamedTriggerRouter::Fire(int kind, bool once) {
  RunTrace::Note("switch", fmt::format("{} pressed", name()));
  PlaySwitchClip(*SwitchRegistry::instance);
  StartCoroutine(kShowSwitchRoutine, Value(kind));
  if (once) DisableOwnCollider();
}

void NamedTriggerRouter::DisableOwnCollider() {
  if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(false);
}

// Refs across the waits: an object destroyed meanwhile ends the routine with a logged error.
Coroutine NamedTriggerRouter::ShowSwitch(int kind) {
  const Ref<SwitchRegistry> registry = SwitchRegistry::instance;
  const Ref<PlayerController> player = PlayerController::instance;
  const Ref<PlayerActionLogic> actions = PlayerActionLogic::instance;
  const Ref<FollowCamera> camera = FollowCamera::instance;
  const Ref<Transform> shown = registry ? PointOfInterest(*registry, kind) : Ref<Transform>();
  // Checked before control is taken, so that a switch the stage lacks never leaves the player stuck.
  if (!shown || !player || !actions || !camera) {
    Debug::LogWarning(
        fmt::format("NamedTriggerRouter: {} has nothing to show for switch kind {}", name(), kind), this);
    co_return;
  }
  if (player->isInteracting) player->isInteracting = false;
  actions->SetActionsEnabled(false);
  PanTo(*camera, shown);
  co_await WaitForSeconds{kPanSeconds};

  camera->SetEnabled(false);
  if (kind == kTimedKind) {
    for (const Ref<GameObject>& object : registry->objects) {
      if (object) object->SetActive(true);
    }
  } else {
    At(registry->behaviours, kind)->SetEnabled(true);
  }
  RunTrace::Note("switch", fmt::format("{} holds on {}", name(), shown->name()));
  co_await WaitForSeconds{kHoldSeconds};

  PanTo(*camera, player->cachedTransform);
  camera->SetEnabled(true);
  co_await WaitForSeconds{kind == kTimedKind ? kTimedBackSeconds : kBackSeconds};

  actions->SetActionsEnabled(true);
  if (kind == kTimedKind) registry->StartCoroutine(SwitchRegistry::kTimerRoutine);
  RunTrace::Note("switch", fmt::format("{} done", name()));
}

}  // namespace vg
