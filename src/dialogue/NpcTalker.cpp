#include "dialogue/NpcTalker.h"

#include <algorithm>

#include "camera/rails/CameraRailPath.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerAnimation.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

constexpr Vector3 kStoryGuideFacingBack{0.0f, 180.0f, 0.0f};

}  // namespace

void NpcTalker::Reflect(ClassBuilder<NpcTalker>& c) {
  c.Field("animator", &NpcTalker::animator);
  c.Field("body", &NpcTalker::body);
  c.Field("walkTarget", &NpcTalker::walkTarget);
  c.Field("walking", &NpcTalker::walking);
  c.Field("kind", &NpcTalker::kind);
  c.Method("ResetPose", &NpcTalker::ResetPose);
  c.Method("SetAnimState", &NpcTalker::SetAnimState);
  c.Method("RefreshThresholdDialogue", &NpcTalker::RefreshThresholdDialogue);
}

void NpcTalker::Update() {
  if (!walking) return;
  Transform& own = transform();
  Vector3 way = walkTarget - own.position();
  way.y = 0.0f;
  const float left = way.magnitude();
  if (left <= kArrivedDistance) {
    SetAnimState(kIdleState);
    walking = false;
    return;
  }
  // Never past the target, so that the walk always ends.
  own.SetPosition(own.position() + way * (std::min(kWalkSpeed * Time::deltaTime(), left) / left));
  SetAnimState(kWalkState);
  if (Vector3::Angle(own.forward(), way) > kTurnTolerance) {
    own.SetRotation(Quaternion::RotateTowards(own.rotation(), Quaternion::LookRotation(way),
                                              kTurnSpeed * Time::deltaTime()));
  }
}

void NpcTalker::ResetPose() {
  switch (kind) {
    case kPlain:
      SetAnimState(kIdleState);
      break;
    case kStoryGuide:
      if (SaveManager::current.storyProgress != 0) {
        SetAnimState(kIdleState);
        transform().SetEulerAngles(kStoryGuideFacingBack);
      } else {
        SetAnimState(kRunState);
        transform().SetRotation(Quaternion::identity());
      }
      break;
    case kSeated:
      SetAnimState(kFacingPlayerState);
      // A seated character's camera rail waits for its conversation.
      if (const Ref<CameraRailPath> rail = GetComponentInChildren<CameraRailPath>()) rail->SetEnabled(false);
      break;
    default:
      break;
  }
  if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(true);
}

void NpcTalker::SetAnimState(int state) {
  if (animator && animator->GetInteger(PlayerAnimation::kStateParameter) != state) {
    animator->SetInteger(PlayerAnimation::kStateParameter, state);
  }
}

void NpcTalker::RefreshThresholdDialogue(bool speak) { (void)speak; }

}  // namespace vg
