#include "levels/ProgressPlacedObject.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "dialogue/DialogueSequencer.h"
#include "dialogue/NpcConversation.h"
#include "levels/hub/HubSaveFlags.h"
#include "levels/hub/HubTexts.h"
#include "levels/hub/LevelDirector.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerCharacterRig.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

constexpr Vector3 kFirstPlace{-8.0f, -1.5f, -50.0f};
constexpr Vector3 kLaterPlace{2.5f, -1.5f, -17.0f};
constexpr float kFacingYaw = 180.0f;
// The director's stage-4 object of the same kind stays when the character leaves.
constexpr int kStayingStageObject = 2;

}  // namespace

void ProgressPlacedObject::Reflect(ClassBuilder<ProgressPlacedObject>& c) {
  c.Field("blockCollider", &ProgressPlacedObject::blockCollider);
  c.Field("cachedTransform", &ProgressPlacedObject::cachedTransform);
  c.Method("Place", &ProgressPlacedObject::Place);
}

void ProgressPlacedObject::Place() {
  cachedTransform = Ref<Transform>(&transform());
  SaveData& record = SaveManager::current;
  Vector3 place = kFirstPlace;
  std::string_view key = HubTexts::kGuideFirstMeetingKey;
  if (HubSaveFlags::HubProgress(record, 1)) {
    if (record.storyProgress < kLaterPlaceStoryStep) {
      key = HubSaveFlags::BossStageCleared(record, 0) ? HubTexts::kGuideFirstBossClearedKey
                                                      : HubTexts::kGuideRiverReachedKey;
    } else if (HubSaveFlags::BossStageCleared(record, 1)) {
      const LevelDirector* director = LevelDirector::instance.get();
      const bool staying = director != nullptr && InRange(director->stageObjectsA, kStayingStageObject) &&
                           At(director->stageObjectsA, kStayingStageObject).get() == &gameObject();
      if (!staying) gameObject().SetActive(false);
      return;
    } else {
      place = kLaterPlace;
      key = record.dialogueProgress != 0 ? HubTexts::kGuideGrownKey : HubTexts::kGuideBeforeGrowthKey;
    }
  }
  transform().SetLocalPosition(place);
  transform().SetRotation(Quaternion::Euler(0.0f, kFacingYaw, 0.0f));
  if (const Ref<NpcConversation> talk = GetComponentInChildren<NpcConversation>())
    talk->key = std::string(key);
  if (blockCollider) {
    blockCollider->SetEnabled(false);
    blockCollider->transform().SetParent(nullptr, true);
  }
}

void ProgressPlacedObject::Update() {
  const PlayerCharacterRig* rig = PlayerCharacterRig::instance.get();
  if (rig != nullptr && rig->enabled()) TurnTowardCharacter();
}

void ProgressPlacedObject::TurnTowardCharacter() {
  const PlayerCharacterRig* rig = PlayerCharacterRig::instance.get();
  if (rig == nullptr || !cachedTransform) return;
  Vector3 toCharacter = rig->transform().position() - cachedTransform->position();
  toCharacter.y = 0.0f;
  int state = kStillState;
  if (toCharacter.sqrMagnitude() < kTurnRangeSquared && !DialogueSequencer::instance->dialogueOpen) {
    const Quaternion goal = Quaternion::LookRotation(toCharacter);
    const float rate = std::min(Time::deltaTime() * kTurnRate, 1.0f);
    if (Vector3::Angle(toCharacter, cachedTransform->forward()) > kFacingDegrees) {
      cachedTransform->SetRotation(Quaternion::Lerp(cachedTransform->rotation(), goal, rate));
      state = kTurningState;
    }
  }
  if (const Ref<Animator> animator = GetComponentInChildren<Animator>()) {
    animator->SetInteger(PlayerAnimation::kStateParameter, state);
  }
}

}  // namespace vg
