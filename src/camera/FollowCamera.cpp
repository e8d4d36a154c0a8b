#include "camera/FollowCamera.h"

#include <string>

#include <fmt/format.h>

#include "dialogue/DialogueSequencer.h"
#include "levels/CheckpointRespawn.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/GameFlowManager.h"

namespace vg {

namespace {

constexpr float kLookRange = 1.5f;       // the look flags move the offset this far from the base
constexpr float kLookSlideSpeed = 2.0f;  // units per second, unclamped at the goal
constexpr float kPanSpeed = 20.0f;
constexpr float kPanArrival = 0.25f;
constexpr float kTransitionSpeed = 10.0f;  // for one second, so a longer change stops short
constexpr float kTransitionWindow = 1.0f;
constexpr float kTransitionFlagTime = 2.0f;
constexpr float kReleaseEaseTime = 1.0f;
constexpr float kPanBackDelay = 3.0f;
constexpr int kEncounterScene = 3;
constexpr int kEncounterRoom = 4;

// Each present component may hold the look back on its own; a closed dialogue does not overrule the others.
bool LooksYield() {
  const Ref<DialogueSequencer>& dialogue = DialogueSequencer::instance;
  const Ref<PlayerActionLogic>& actions = PlayerActionLogic::instance;
  const Ref<PlayerAnimation>& figure = PlayerAnimation::instance;
  return (dialogue && dialogue->dialogueOpen) || (actions && !actions->ActionsEnabled()) ||
         (figure && figure->isDead);
}

}  // namespace

void FollowCamera::Reflect(ClassBuilder<FollowCamera>& c) {
  c.Field("followEnabled", &FollowCamera::followEnabled);
  c.Field("target", &FollowCamera::target);
  c.Field("distance", &FollowCamera::distance);
  c.Field("heightOffset", &FollowCamera::heightOffset);
  c.Field("baseHeightOffset", &FollowCamera::baseHeightOffset);
  c.Field("frozen", &FollowCamera::frozen);
  c.Field("lockHeight", &FollowCamera::lockHeight);
  c.Field("spareLock", &FollowCamera::spareLock);
  c.Field("lookDown", &FollowCamera::lookDown);
  c.Field("lookUp", &FollowCamera::lookUp);
  c.Coroutine(kPanToRoutine, &FollowCamera::PanTo);
  c.Coroutine(kAfterPanRoutine, &FollowCamera::AfterPan);
  c.Coroutine(kEndTransitionLaterRoutine, &FollowCamera::EndTransitionLater);
  RegisterInstance(c);
}

void FollowCamera::Awake() {
  BecomeInstance();
  cameraTransform = Ref<Transform>(&transform());
  baseHeightOffset = heightOffset;
}

void FollowCamera::Update() {
  if (frozen != m_tracedFrozen) {
    m_tracedFrozen = frozen;
    RunTrace::Note("camera", frozen ? "frozen" : "released");
  }
  if (!followEnabled) return;
  const float dt = Time::deltaTime();
  unfrozenTime = frozen ? 0.0f : unfrozenTime + dt;

  const float step = kLookSlideSpeed * dt;
  if (lookDown) {
    if (heightOffset > baseHeightOffset - kLookRange) heightOffset -= step;
  } else if (lookUp) {
    if (heightOffset < baseHeightOffset + kLookRange) heightOffset += step;
  } else {
    if (heightOffset < baseHeightOffset) heightOffset += step;
    if (heightOffset > baseHeightOffset) heightOffset -= step;
  }
  // The slide above has used the flags this frame.
  if (LooksYield()) lookDown = lookUp = false;

  if (!panPending) return;
  Transform& camera = transform();
  if (Vector3::Distance(camera.position(), panPosition) > kPanArrival) {
    camera.SetPosition(Vector3::MoveTowards(camera.position(), panPosition, kPanSpeed * dt));
    return;
  }
  panPending = false;
  if (panTarget) {
    target = panTarget;
    RunTrace::Note("camera", fmt::format("pan arrived at {}", target->gameObject().name()));
  } else {
    // The destination went during the pan: resting on nothing would strand the camera for the scene.
    target = PlayerController::InstanceTransform();
    Debug::LogWarning(target ? "FollowCamera: pan destination gone on arrival, following the player"
                             : "FollowCamera: pan destination gone on arrival, no player to follow",
                      this);
    RunTrace::Note("camera",
                   target ? fmt::format("pan destination gone, following {}", target->gameObject().name())
                          : std::string("pan destination gone, no player to follow"));
  }
  if (SceneManager::GetActiveScene().buildIndex == kEncounterScene) StartCoroutine(kAfterPanRoutine);
}

void FollowCamera::LateUpdate() {
  if (!followEnabled || !target) return;
  const float now = Time::time();
  if (transitionActive && now < transitionEndTime) {
    distance = Mathf::MoveTowards(transitionStartDistance, transitionTargetDistance,
                                  (now - transitionStartTime) * kTransitionSpeed);
  }
  const float dt = Time::deltaTime();
  const Vector3 goal = target->position();
  const float h = goal.y + heightOffset;
  const float z = -distance;
  Transform& camera = transform();
  Vector3 position = camera.position();
  if (frozen || unfrozenTime < kReleaseEaseTime) {
    lastPosition =
        frozen ? position
               : Vector3(Mathf::Lerp(position.x, goal.x + 1.0f, unfrozenTime), position.y, position.z);
    goalPosition = Vector3(goal.x, lockHeight ? position.y : h, z);
    position = Vector3::Lerp(lastPosition, goalPosition, dt);
    camera.SetPosition(position);
  } else {
    camera.Translate(goal.x - position.x + 1.0f, 0.0f, 0.0f, Space::Self);
    if (!lockHeight) {
      lastPosition = camera.position();
      goalPosition = Vector3(lastPosition.x, h, z);
      camera.SetPosition(Vector3::Lerp(lastPosition, goalPosition, dt * 10.0f * Time::timeScale()));
    }
  }
  const Ref<PlayerController>& player = PlayerController::instance;
  if (player && !player->isHanging && !lockHeight) camera.SetPosition(Vector3(camera.position().x, h, z));
}

CoroutineHandle FollowCamera::StartTransition(float newDistance, float newBaseOffset) {
  StopAllCoroutines();
  RunTrace::Note("camera", fmt::format("transition from {:g} to {:g}", distance, newDistance));
  transitionStartTime = Time::time();
  transitionTargetDistance = newDistance;
  transitionStartDistance = distance;
  transitionEndTime = transitionStartTime + kTransitionWindow;
  if (newBaseOffset > 0.0f) baseHeightOffset = newBaseOffset;
  transitionActive = true;
  return StartCoroutine(EndTransitionLater());
}

void FollowCamera::StartPan(const Ref<Transform>& destination) {
  if (instance && destination) instance->StartCoroutine(kPanToRoutine, Ref<Object>(destination));
}

Coroutine FollowCamera::PanTo(Ref<Transform> destination) {
  // Without a destination the camera would lose its target for the scene: keep following instead.
  if (!destination) {
    Debug::LogWarning("FollowCamera: pan without a destination ignored", this);
    co_return;
  }
  const Vector3 to = destination->position();
  target = {};
  panTarget = destination;
  panPosition = Vector3(to.x + 1.0f, to.y + heightOffset, transform().position().z);
  panPending = true;
  RunTrace::Note("camera", fmt::format("pan to {}", destination->gameObject().name()));
  co_return;
}

Coroutine FollowCamera::AfterPan() {
  const Ref<CheckpointRespawn>& story = CheckpointRespawn::instance;
  if (target && target == PlayerController::InstanceTransform() && GameFlowManager::instance &&
      GameFlowManager::instance->currentRoom == kEncounterRoom && story) {
    story->Respawn();
  }
  if (!story || !target || target != story->encounterEnemy) co_return;
  co_await WaitForSeconds{kPanBackDelay};
  StartCoroutine(kPanToRoutine, Ref<Object>(PlayerController::InstanceTransform()));
}

Coroutine FollowCamera::EndTransitionLater() {
  co_await WaitForSeconds{kTransitionFlagTime};
  transitionActive = false;
}

}  // namespace vg
