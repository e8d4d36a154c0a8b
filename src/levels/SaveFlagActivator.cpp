#include "levels/SaveFlagActivator.h"

#include <fmt/format.h>

#include "camera/FollowCamera.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "player/PlayerController.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/SaveManager.h"

namespace vg {
namespace {

constexpr std::ptrdiff_t kBefore = 0;
constexpr std::ptrdiff_t kAfter = 1;

Ref<GameObject> Entry(const std::vector<Ref<GameObject>>& objects, std::ptrdiff_t i) {
  return InRange(objects, i) ? At(objects, i) : Ref<GameObject>();
}

void Show(const std::vector<Ref<GameObject>>& objects, std::ptrdiff_t i, bool on) {
  if (const Ref<GameObject> object = Entry(objects, i)) object->SetActive(on);
}

// The first behaviour under the object whose first reflected field is a flag.
bool* FirstFlagUnder(const GameObject& object) {
  for (const Ref<MonoBehaviour>& behaviour : object.GetComponentsInChildren<MonoBehaviour>(true)) {
    const ClassInfo* info = behaviour->classInfo();
    if (info == nullptr || info->fields.empty()) continue;
    const FieldInfo& first = info->fields.front();
    if (first.type->kind != TypeKind::Bool) continue;
    return static_cast<bool*>(first.address(static_cast<Object*>(behaviour.get())));
  }
  return nullptr;
}

}  // namespace

void SaveFlagActivator::Reflect(ClassBuilder<SaveFlagActivator>& c) {
  c.Field("activatorId", &SaveFlagActivator::activatorId);
  c.Field("objects", &SaveFlagActivator::objects);
  c.Field("target", &SaveFlagActivator::target);
  c.Coroutine(kRevealRoutine, &SaveFlagActivator::Reveal);
}

void SaveFlagActivator::SetSwitch(bool on) const {
  if (!target) return;
  if (bool* flag = FirstFlagUnder(*target)) *flag = on;
}

void SaveFlagActivator::Start() {
  if (activatorId != kSceneItemId) return;
  SetSwitch(false);
  if (SaveManager::current.eventFlag7) {
    if (!target) return;
    if (const Ref<Animator> animator = target->GetComponent<Animator>())
      animator->Play(kFinishedState, 0, 1.0f);
    RunTrace::Note("reward", fmt::format("{} starts in its finished look", name()));
    return;
  }
  Show(objects, kBefore, true);
  Show(objects, kAfter, false);
}

Coroutine SaveFlagActivator::Reveal() {
  GameFlowManager::instance->controlEnabled = false;
  if (const Ref<GameObject> shown = Entry(objects, kAfter)) {
    FollowCamera::StartPan(Ref<Transform>(&shown->transform()));
  }
  Show(objects, kBefore, false);
  Show(objects, kAfter, true);
  SetSwitch(true);
  const Ref<PlayerController> player = PlayerController::instance;
  if (player) {
    if (const Ref<PlayerSoundSet> sounds = player->GetComponent<PlayerSoundSet>()) {
      AudioManager::instance->PlaySfx(FirstClip(sounds->rewardClip));
    }
  }
  RunTrace::Note("reward", fmt::format("{} revealed", name()));
  co_await WaitForSeconds{kRevealSeconds};
  if (player) FollowCamera::StartPan(player->cachedTransform);
  GameFlowManager::instance->controlEnabled = true;
}

}  // namespace vg
