#include "player/PlayerCharacterRig.h"

#include <array>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "levels/hub/LevelDirector.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/motor/KinematicCharacterMotor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/HubAnimState.h"
#include "player/PlayerCharacterLogic.h"
#include "services/AudioManager.h"
#include "services/GameTags.h"
#include "services/PersistentSession.h"
#include "world/GroundSurface.h"

namespace vg {

namespace {

constexpr float kGroundProbeLift = 0.1f;
constexpr float kGroundProbeLength = 4096.0f;

// The facing in yaw degrees by stage (rows) and entry type 0 to 6, then the checkpoint restart (100);
// an empty cell keeps the character's rotation.
constexpr int kEntryColumns = 8;
constexpr std::optional<float> kNone;
constexpr std::array<std::array<std::optional<float>, kEntryColumns>, LevelDirector::kStageCount> kYaw = {{
    {0.0f, 90.0f, 90.0f, 180.0f, -90.0f, kNone, kNone, 90.0f},
    {0.0f, -90.0f, 90.0f, -90.0f, 0.0f, -90.0f, 180.0f, 90.0f},
    {0.0f, 180.0f, 180.0f, 90.0f, 180.0f, -90.0f, kNone, 90.0f},
    {0.0f, -90.0f, 0.0f, -90.0f, 180.0f, kNone, kNone, 0.0f},
    {0.0f, -90.0f, -90.0f, 0.0f, kNone, kNone, kNone, 0.0f},
}};

std::optional<float> YawFor(int stage, int entryType) {
  if (entryType == PersistentSession::kEntryAtCheckpoint) return kYaw[stage][kEntryColumns - 1];
  if (entryType < 0 || entryType >= kEntryColumns - 1) return kNone;
  return kYaw[stage][entryType];
}

bool IsHubStage(int stage) { return stage >= 0 && stage < LevelDirector::kStageCount; }

}  // namespace

void PlayerCharacterRig::Reflect(ClassBuilder<PlayerCharacterRig>& c) {
  c.Field("animator", &PlayerCharacterRig::animator);
  c.Field("controlEnabled", &PlayerCharacterRig::controlEnabled);
  c.Field("characterLogic", &PlayerCharacterRig::characterLogic);
  c.Field("cachedTransform", &PlayerCharacterRig::cachedTransform);
  c.Method("SetPose", &PlayerCharacterRig::SetPose);
  RegisterInstance(c);
}

void PlayerCharacterRig::Awake() {
  BecomeInstance();
  characterLogic = GetComponent<PlayerCharacterLogic>();
  cachedTransform = Ref<Transform>(&transform());
}

void PlayerCharacterRig::Start() { characterLogic->Motor->BaseVelocity = Vector3::zero(); }

bool PlayerCharacterRig::ControlAllowed() {
  const PlayerCharacterRig& rig = *instance;
  return rig.controlEnabled && LevelDirector::instance->controlEnabled && Time::timeScale() == 1.0f &&
         rig.enabled();
}

void PlayerCharacterRig::SetPose() {
  const PersistentSession* session = PersistentSession::instance.get();
  if (session == nullptr) return;
  const LevelDirector& director = *LevelDirector::instance;
  const int stage = director.stage;
  if (!IsHubStage(stage)) return;
  const std::vector<Vector3>& spawns = director.StageSpawnPoints(stage);
  const int entryType = session->entryType;
  const int index = entryType == PersistentSession::kEntryAtCheckpoint ? 0 : entryType;
  // The entry type comes from the scene that was left: one without a spawn point here moves nothing.
  if (index < 0 || index >= static_cast<int>(spawns.size())) {
    Debug::LogError(
        fmt::format("PlayerCharacterRig: stage {} has no spawn point for entry type {}", stage, entryType),
        this);
    return;
  }
  motor::KinematicCharacterMotor& motor = *characterLogic->Motor;
  const Vector3 position = spawns[static_cast<std::size_t>(index)];
  motor.SetPosition(position, true);
  const std::optional<float> yaw = YawFor(stage, entryType);
  if (yaw) motor.SetRotation(Quaternion::Euler(0.0f, *yaw, 0.0f), true);
  RunTrace::Note("hub", fmt::format("placed at ({:g}, {:g}, {:g}) on stage {} for entry {}{}", position.x,
                                    position.y, position.z, stage, entryType,
                                    yaw ? fmt::format(", facing {:g}", *yaw) : std::string()));
}

void PlayerCharacterRig::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(kDeathZoneTag)) return;
  LevelDirector& director = *LevelDirector::instance;
  const int stage = director.stage;
  if (IsHubStage(stage)) {
    const std::vector<Vector3>& spawns = director.StageSpawnPoints(stage);
    if (spawns.empty()) {
      Debug::LogError(fmt::format("PlayerCharacterRig: stage {} has no spawn point to return to", stage),
                      this);
      return;
    }
    motor::KinematicCharacterMotor& motor = *characterLogic->Motor;
    motor.SetPosition(spawns.front(), true);
    if (stage == 2 || stage == 3) motor.SetRotation(Quaternion::identity(), true);
    RunTrace::Note("hub", fmt::format("reset to ({:g}, {:g}, {:g}) on stage {}", spawns.front().x,
                                      spawns.front().y, spawns.front().z, stage));
  }
  director.ApplyStage();
}

void PlayerCharacterRig::Update() {
  UpdateGroundGroup();
  if (controlEnabled && LevelDirector::instance->controlEnabled) return;
  if (animator) {
    const int state = HubAnimState::Get(*animator);
    if (state != HubAnimState::kLanding && state != HubAnimState::kScripted) {
      HubAnimState::Set(*animator, HubAnimState::kIdle);
    }
  }
  characterLogic->Motor->BaseVelocity = Vector3::zero();
}

void PlayerCharacterRig::UpdateGroundGroup() {
  RaycastHit hit;
  if (!Physics::Raycast(cachedTransform->position() + Vector3(0.0f, kGroundProbeLift, 0.0f), Vector3::down(),
                        hit, kGroundProbeLength, Physics::DefaultRaycastLayers)) {
    return;
  }
  const Ref<GroundSurface> surface = hit.hitCollider->gameObject().GetComponent<GroundSurface>();
  if (surface && AudioManager::instance) AudioManager::instance->currentGroup = surface->clipGroup;
}

}  // namespace vg
