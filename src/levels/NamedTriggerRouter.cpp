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

// What the show takes control from and gives it back to.
struct ShowRefs {
  Ref<SwitchRegistry> registry = SwitchRegistry::instance;
  Ref<PlayerController> player = PlayerController::instance;
  Ref<PlayerActionLogic> actions = PlayerActionLogic::instance;
  Ref<FollowCamera> camera = FollowCamera::instance;
  Ref<Transform> shown;

  explicit ShowRefs(int kind) : shown(registry ? PointOfInterest(*registry, kind) : Ref<Transform>()) {}
  bool Complete() const { return shown && player && actions && camera; }
};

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
    if (Fire(kTimedKind, false)) registry->timerRunning = true;
  } else if (own == kLightSwitchName) {
    RunTrace::Note("switch", fmt::format("{} pressed", own));
    registry->StartCoroutine(SwitchRegistry::kLightRoutine);
    PlaySwitchClip(*registry);
    DisableOwnCollider();
  }
}

bool NamedTriggerRouter::CanShow(int kind) const {
  if (ShowRefs(kind).Complete()) return true;
  Debug::LogWarning(
      fmt::format("NamedTriggerRouter: {} has nothing to show for switch kind {}", name(), kind), this);
  return false;
}

// Checked before anything fires, so that a switch the stage lacks stays as it was and can be used again.
bool NamedTriggerRouter::Fire(int kind, bool once) {
  if (!CanShow(kind)) return false;
  RunTrace::Note("switch", fmt::format("{} pressed", name()));
  PlaySwitchClip(*SwitchRegistry::instance);
  StartCoroutine(kShowSwitchRoutine, Value(kind));
  if (once) DisableOwnCollider();
  return true;
}

void NamedTriggerRouter::DisableOwnCollider() {
  if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(false);
}

// Anything destroyed during a wait cuts the show short, but the camera and the actions always come back
// (and the timed kind's timer still starts, so that its switch can be used again).
Coroutine NamedTriggerRouter::ShowSwitch(int kind) {
  const ShowRefs refs(kind);
  // Checked before control is taken, so that a switch the stage lacks never leaves the player stuck.
  if (!CanShow(kind)) co_return;
  if (refs.player->isInteracting) refs.player->isInteracting = false;
  refs.actions->SetActionsEnabled(false);
  FollowCamera::StartPan(refs.shown);
  co_await WaitForSeconds{kPanSeconds};

  if (refs.Complete() && refs.registry) {
    refs.camera->SetEnabled(false);
    if (kind == kTimedKind) {
      for (const Ref<GameObject>& object : refs.registry->objects) {
        if (object) object->SetActive(true);
      }
    } else if (const Ref<Behaviour> behaviour = At(refs.registry->behaviours, kind)) {
      behaviour->SetEnabled(true);
    }
    RunTrace::Note("switch", fmt::format("{} holds on {}", name(), refs.shown->name()));
    co_await WaitForSeconds{kHoldSeconds};
  }

  const bool whole = refs.Complete();
  if (refs.player) FollowCamera::StartPan(refs.player->cachedTransform);
  if (refs.camera) refs.camera->SetEnabled(true);
  if (whole) co_await WaitForSeconds{kind == kTimedKind ? kTimedBackSeconds : kBackSeconds};

  if (refs.actions) refs.actions->SetActionsEnabled(true);
  if (kind == kTimedKind && refs.registry) refs.registry->StartCoroutine(SwitchRegistry::kTimerRoutine);
  RunTrace::Note("switch", fmt::format("{} {}", name(), whole ? "done" : "cut short"));
}

}  // namespace vg
