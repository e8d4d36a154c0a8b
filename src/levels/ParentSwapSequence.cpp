#include "levels/ParentSwapSequence.h"

#include <algorithm>

#include <fmt/format.h>

#include "camera/FollowCamera.h"
#include "enemies/DeflectorState.h"
#include "levels/LevelSoundSlots.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"

namespace vg {

namespace {

constexpr char kTraceKind[] = "puzzle";

// The fixed shots over the deflectors and the targets.
struct Shot {
  Vector3 position;
  Vector3 euler;
};
constexpr Shot kSwitchAShot{{664.0f, -3.5f, -3.0f}, {13.0f, 45.0f, 4.38f}};
constexpr Shot kSwitchBShot{{657.0f, 8.5f, -3.0f}, {13.0f, -45.0f, 4.38f}};

struct Target {
  std::string_view name;
  Vector3 camera;
  int pair;  // first of its two objects in targetObjects
  int gate;  // the gate it lowers, or -1
};
constexpr Target kTargets[] = {
    {ParentSwapSequence::kTargetX, {676.0f, 7.5f, -5.0f}, 0, -1},
    {ParentSwapSequence::kTargetY, {650.0f, 25.5f, -5.0f}, 2, 1},
    {ParentSwapSequence::kTargetZ, {720.0f, 41.5f, -5.0f}, 4, 2},
};

// A deflector's turning part as it stands in each state; switch B's deflector turns the other way.
Quaternion DeflectorPose(int state, bool mirrored) {
  const float yaw = mirrored ? 90.0f : -90.0f;
  switch (state) {
    case 0:
      return Quaternion::Euler(-65.0f, yaw, 0.0f);
    case 1:
      return Quaternion::Euler(-90.0f, yaw, 0.0f);
    default:
      return Quaternion::Euler(-65.0f, -yaw, 180.0f);
  }
}

Ref<AudioClip> PlayerClearClip() {
  const Ref<PlayerSoundSet> sounds = PlayerActionLogic::instance->GetComponent<PlayerSoundSet>();
  return FirstClip((*sounds).*LevelSoundSlots::kClearClip);
}

void NoteControlBack(std::string_view after) {
  RunTrace::Note(kTraceKind, fmt::format("control back after {}", after));
}

// The scene picks the unlock component's type; what it must have is a flag as its first field. One
// without says so and is left alone: the target's shot still ends and gives control back.
void SetFirstFlag(const Ref<Component>& component, const Object* context) {
  const ClassInfo* info = component->classInfo();
  if (info == nullptr || info->fields.empty() || info->fields.front().type->kind != TypeKind::Bool) {
    Debug::LogError(
        fmt::format("ParentSwapSequence: the unlock component on {} has no flag as its first field",
                    component->gameObject().name()),
        context);
    return;
  }
  *static_cast<bool*>(info->fields.front().address(static_cast<Object*>(component.get()))) = true;
  RunTrace::Note(kTraceKind, fmt::format("{}'s {} set", component->gameObject().name(), info->name));
}

}  // namespace

void ParentSwapSequence::Reflect(ClassBuilder<ParentSwapSequence>& c) {
  c.Field("deflectors", &ParentSwapSequence::deflectors);
  c.Field("movers", &ParentSwapSequence::movers);
  c.Field("unlockComponent", &ParentSwapSequence::unlockComponent);
  c.Field("moverPoints", &ParentSwapSequence::moverPoints);
  c.Field("spareSetting", &ParentSwapSequence::spareSetting);
  c.Field("switchAUsed", &ParentSwapSequence::switchAUsed);
  c.Field("switchBUsed", &ParentSwapSequence::switchBUsed);
  c.Field("targetObjects", &ParentSwapSequence::targetObjects);
  c.Field("clips", &ParentSwapSequence::clips);
  c.Method("OnObjectHit", &ParentSwapSequence::ObjectHit);
  c.Coroutine(kPullSwitch, &ParentSwapSequence::PullSwitch);
  c.Coroutine(kTurnDeflector, &ParentSwapSequence::TurnDeflector);
  c.Coroutine(kTargetHit, &ParentSwapSequence::TargetHit);
  RegisterInstance(c);
}

void ParentSwapSequence::Awake() { BecomeInstance(); }

void ParentSwapSequence::Start() {
  // A reflected list: a scene file may have given it any length.
  moverPoints.assign(2 * kMoverCount, Vector3{});
  unlockComponent->transform().SetParent(nullptr);
  for (int i = 0; i < kMoverCount; ++i) {
    const Vector3 start = At(movers, i)->position();
    moverPoints[static_cast<std::size_t>(i)] = start;
    moverPoints[static_cast<std::size_t>(i + kMoverCount)] = start - Vector3(0.0f, kGateDrop, 0.0f);
  }
}

void ParentSwapSequence::StartSequence(int index, int toEnd) {
  // Only this gate's own move gives way: the turns and target shots go on.
  const bool tracked = InRange(m_moves, index);
  if (tracked) StopCoroutine(m_moves[static_cast<std::size_t>(index)]);
  const CoroutineHandle move = StartCoroutine(MoveRoutine(index, toEnd));
  if (tracked) m_moves[static_cast<std::size_t>(index)] = move;
}

void ParentSwapSequence::OnObjectHit(Transform& hit) {
  const std::string& name = hit.name();
  const bool isA = name == kSwitchA;
  const bool isB = name == kSwitchB;
  // Anything else the attack strikes is no switch, and leaves control alone.
  if (!isA && !isB) return;
  GameFlowManager::instance->controlEnabled = false;
  // One turn at a time, whichever switch is struck: two would fight over the camera and control.
  // The running turn's end gives control back.
  if (switchAUsed || switchBUsed) return;
  bool& used = isA ? switchAUsed : switchBUsed;
  StartCoroutine(kPullSwitch, Value{Ref<Object>(Ref<Transform>(&hit))});
  used = true;
}

void ParentSwapSequence::ObjectHit(Ref<Transform> hit) { OnObjectHit(*hit); }

Coroutine ParentSwapSequence::PullSwitch(Ref<Transform> switchObject) {
  RunTrace::Note(kTraceKind, fmt::format("{} pulled", switchObject->name()));
  co_await m_leverSwing.Swing(LeverSwing::HandleOf(*switchObject));
  StartCoroutine(kTurnDeflector, Value{switchObject->name() == kSwitchA ? 0 : 1});
}

Coroutine ParentSwapSequence::TurnDeflector(int index) {
  FollowCamera::instance->SetEnabled(false);
  const Ref<Transform> camera = &Camera::main()->transform();
  const Vector3 remembered = camera->position();
  const Shot& shot = index != 0 ? kSwitchBShot : kSwitchAShot;
  camera->SetPositionAndRotation(shot.position, Quaternion::Euler(shot.euler));
  co_await WaitForSeconds{0.5f};

  AudioManager::instance->PlaySfx(ClipAt(clips, kTurnClip));
  const Ref<Transform> deflector = At(deflectors, index);
  DeflectorState& state = *deflector->GetComponent<DeflectorState>();
  state.state = state.state == 2 ? 0 : state.state + 1;
  const Quaternion target = DeflectorPose(state.state, index != 0);
  RunTrace::Note(kTraceKind,
                 fmt::format("{} turns to state {} under the camera shot", deflector->name(), state.state));
  const Ref<Transform> turning = LeverSwing::HandleOf(*deflector);
  float t = 0.0f;
  while (t < 1.0f) {
    turning->SetLocalRotation(Quaternion::Lerp(turning->localRotation(), target, t));
    co_await NextFrame{};
    t += Time::deltaTime();
  }
  turning->SetLocalRotation(target);
  co_await WaitForSeconds{0.5f};

  camera->SetPositionAndRotation(remembered, Quaternion::Euler(0.0f, 0.0f, 0.0f));
  FollowCamera::instance->SetEnabled(true);
  GameFlowManager::instance->controlEnabled = true;
  NoteControlBack(deflector->name());
  switchAUsed = false;
  switchBUsed = false;
}

Coroutine ParentSwapSequence::MoveRoutine(int index, int toEnd) {
  AudioManager::instance->PlaySfx(ClipAt(clips, kGateClip));
  const Vector3 point = At(moverPoints, toEnd != 0 ? index + kMoverCount : index);
  const Ref<Transform> mover = At(movers, index);
  float t = 0.0f;
  while (t < 1.0f) {
    mover->SetPosition(Vector3::Lerp(mover->position(), point, t));
    co_await NextFrame{};
    t += Time::deltaTime();
  }
  mover->SetPosition(point);
  RunTrace::Note(kTraceKind, fmt::format("{} {}", mover->name(), toEnd != 0 ? "lowered" : "back up"));
}

Coroutine ParentSwapSequence::TargetHit(std::string targetName) {
  const Target* target = std::ranges::find(kTargets, targetName, &Target::name);
  // Only the three targets have a shot; anything else takes nothing away.
  if (target == std::ranges::end(kTargets)) co_return;
  GameFlowManager::instance->controlEnabled = false;
  PlayerActionLogic::instance->SetActionsEnabled(false);
  PlayerAnimation::instance->ReturnToIdle();
  FollowCamera::instance->SetEnabled(false);
  const Ref<Transform> camera = &Camera::main()->transform();
  const Vector3 remembered = camera->position();
  camera->SetPosition(target->camera);

  AudioManager::instance->PlaySfx(PlayerClearClip());
  const Ref<GameObject> hidden = At(targetObjects, target->pair);
  const Ref<GameObject> shown = At(targetObjects, target->pair + 1);
  hidden->SetActive(false);
  shown->SetActive(true);
  RunTrace::Note(kTraceKind,
                 fmt::format("{} hit: {} hidden, {} shown", targetName, hidden->name(), shown->name()));
  co_await WaitForSeconds{2.0f};

  if (target->gate < 0) {
    SetFirstFlag(unlockComponent, this);
  } else {
    if (target->name == kTargetY) {
      camera->SetPosition(remembered);
      FollowCamera::instance->SetEnabled(true);
    }
    StartSequence(target->gate, 1);
  }
  GameFlowManager::instance->controlEnabled = true;
  camera->SetPosition(remembered);
  FollowCamera::instance->SetEnabled(true);
  PlayerActionLogic::instance->SetActionsEnabled(true);
  NoteControlBack(targetName);
}

}  // namespace vg
