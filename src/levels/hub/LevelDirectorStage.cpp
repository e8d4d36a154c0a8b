#include <array>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "dialogue/CompanionFollower.h"
#include "dialogue/NpcConversation.h"
#include "enemies/FleeingCreatureAI.h"
#include "levels/PickupNames.h"
#include "levels/ProgressPlacedObject.h"
#include "levels/hub/HubSaveFlags.h"
#include "levels/hub/HubTexts.h"
#include "levels/hub/LevelDirector.h"
#include "menus/MenuButtonHandler.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Terrain.h"
#include "player/PlayerAnimation.h"
#include "rendering/GpuGrassManager.h"
#include "services/AudioManager.h"
#include "services/HudMenuManager.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"

namespace vg {
namespace {

static_assert(PickupNames::kHubPickupsPerStage == LevelDirector::kPickupsPerStage);

// A stage's look; an empty value keeps what the last stage left.
struct StageEnvironment {
  CameraClearFlags clearFlags;
  std::optional<Color> background = {};
  float farClip;
  std::optional<int> skybox = {};  // into skyboxes
  bool fog;
  std::optional<float> fogStart = {}, fogEnd = {};  // linear fog
  std::optional<Color> fogColor = {};
  Color sunColor;
  Vector3 sunEuler;
  Color ambient;
  bool stage2Object, stage3Object;
  int ambienceClip;
  int audioGroup;
};

constexpr float kSunIntensity = 1.8f;
constexpr Vector3 kSunEuler{38.0f, 19.0f, 0.0f};

const std::array<StageEnvironment, LevelDirector::kStageCount> kEnvironments = {{
    {.clearFlags = CameraClearFlags::Skybox,
     .farClip = 300.0f,
     .skybox = 0,
     .fog = true,
     .fogStart = 10.0f,
     .fogEnd = 80.0f,
     .fogColor = Color32(88, 162, 214, 255),
     .sunColor = Color32(255, 213, 150, 255),
     .sunEuler = kSunEuler,
     .ambient = Color32(184, 161, 255, 255),
     .stage2Object = false,
     .stage3Object = false,
     .ambienceClip = 0,
     .audioGroup = 1},
    {.clearFlags = CameraClearFlags::SolidColor,
     .background = Color32(214, 167, 88, 255),
     .farClip = 150.0f,
     .fog = true,
     .fogStart = 10.0f,
     .fogEnd = 100.0f,
     .fogColor = Color32(214, 167, 88, 255),
     .sunColor = Color32(161, 142, 62, 255),
     .sunEuler = kSunEuler,
     .ambient = Color32(176, 164, 132, 255),
     .stage2Object = false,
     .stage3Object = false,
     .ambienceClip = 0,
     .audioGroup = 3},
    {.clearFlags = CameraClearFlags::Skybox,
     .farClip = 200.0f,
     .skybox = 1,
     .fog = true,
     .fogStart = -10.0f,
     .fogEnd = 100.0f,
     .fogColor = Color32(137, 186, 221, 255),
     .sunColor = Color32(206, 165, 200, 255),
     .sunEuler = kSunEuler,
     .ambient = Color32(201, 142, 227, 255),
     .stage2Object = true,
     .stage3Object = false,
     .ambienceClip = 3,
     .audioGroup = 4},
    {.clearFlags = CameraClearFlags::SolidColor,
     .background = Color32(16, 45, 21, 255),
     .farClip = 1000.0f,
     .fog = true,
     .fogStart = -10.0f,
     .fogEnd = 100.0f,
     .fogColor = Color32(74, 141, 83, 255),
     .sunColor = Color32(255, 213, 150, 255),
     .sunEuler = kSunEuler,
     .ambient = Color32(96, 96, 96, 255),
     .stage2Object = false,
     .stage3Object = true,
     .ambienceClip = 4,
     .audioGroup = 1},
    {.clearFlags = CameraClearFlags::Skybox,
     .farClip = 1000.0f,
     .skybox = 0,
     .fog = false,
     .sunColor = Color32(255, 227, 191, 255),
     .sunEuler = Vector3(38.0f, -110.0f, 0.0f),
     .ambient = Color32(111, 95, 62, 255),
     .stage2Object = false,
     .stage3Object = false,
     .ambienceClip = 5,
     .audioGroup = 3},
}};

// The hub characters k of each stage (indexes into npcs).
struct StageCharacters {
  int first, count;
};
constexpr std::array<StageCharacters, LevelDirector::kStageCount> kCharacters = {
    {{0, 1}, {1, 2}, {3, 1}, {4, 1}, {5, 1}}};

// The collider sets of collidersA and collidersB. The two three-index sets open a stage further once its
// progress allows: stage 1 after the first boss stage, stage 2 once its side stage's exit is reached.
constexpr std::array<int, 2> kStage0A = {0, 1};
constexpr std::array<int, 1> kStage0B = {0};
constexpr std::array<int, 1> kStage1ClosedA = {2};
constexpr std::array<int, 1> kStage1ClosedB = {1};
constexpr std::array<int, 3> kStage1OpenA = {2, 4, 7};
constexpr std::array<int, 2> kStage1OpenB = {1, 2};
constexpr int kStage1ProgressA = 3;  // on once the second side stage's exit is reached
constexpr std::array<int, 3> kStage2OpenA = {5, 6, 7};
constexpr std::array<int, 2> kStage2ClosedA = {5, 6};
constexpr std::array<int, 2> kStage2B = {3, 4};
constexpr std::array<int, 2> kStage3OpenA = {8, 9};
constexpr std::array<int, 1> kStage3ClosedA = {8};
constexpr std::array<int, 2> kStage3B = {5, 6};
constexpr std::array<int, 1> kStage4A = {10};
constexpr std::array<int, 1> kStage4B = {7};

// Stage-2 finale character's pose once the last boss stage is cleared.
constexpr int kFinaleActorState = 8;
constexpr int kDetailOn = 1;
constexpr int kCompanionWaits = 4;   // companion stage at which the stage-4 collider is on
constexpr int kCompanionInSign = 9;  // companion stage of the stage-4 sign's own texts
constexpr int kDefaultTextNumber = 4;
constexpr int kCreatureArrivalProgress = 26;
constexpr Vector3 kGrown{1.0f, 1.0f, 1.0f};
constexpr Vector3 kUngrown{0.1f, 0.1f, 0.1f};

void Place(GameObject& object, const Vector3& position, const Vector3& euler) {
  object.transform().SetPosition(position);
  object.transform().SetEulerAngles(euler);
}

}  // namespace

void LevelDirector::ApplyStage() {
  // An exit zone goes off with its stage's root without a trigger exit, so its offer goes here.
  if (exitTarget > 0) HudMenuManager::instance->ShowPanel(HudMenuManager::kHintPanel, false, 1);
  exitTarget = 0;
  RefreshTalkers();
  for (const Ref<Collider>& collider : collidersA) collider->SetEnabled(false);
  for (const Ref<Collider>& collider : collidersB) collider->SetEnabled(false);
  for (const Ref<GameObject>& object : npcStateObjects) object->SetActive(false);
  HideTakenPickups();
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  ApplyTerrainOption();
  lowStageBehaviour->SetEnabled(stage <= 1);
  if (stage == 2) {
    if (HubSaveFlags::BossStageCleared(SaveManager::current, kLastBossStage)) {
      finaleObject->SetActive(true);
      if (finaleActor->activeInHierarchy()) {
        if (const Ref<Animator> animator = Needed(finaleActor->GetComponent<Animator>(), *finaleActor))
          animator->SetInteger(PlayerAnimation::kStateParameter, kFinaleActorState);
      }
    }
  } else {
    finaleObject->SetActive(false);
  }
  for (const Ref<GameObject>& button : HudMenuManager::instance->stageButtons) {
    if (const Ref<MenuButtonHandler> handler = Needed(button->GetComponent<MenuButtonHandler>(), *button))
      handler->RefreshStageButton();
  }
  if (!IsStage(stage)) return;

  ApplyEnvironment();
  ApplyCharacters();
  ApplyColliders();
  ApplyMarker();
  if (stage != 1) creature->gameObject().SetActive(false);
  if (stage == 1) ApplyStage1();
  if (stage == 3) ApplyStage3();
  if (stage == 4) ApplyStage4();
  RunTrace::Note("hub", fmt::format("stage {} set up", stage));
}

void LevelDirector::HideTakenPickups() {
  if (!IsStage(stage)) return;
  const std::string containerName = fmt::format("{}{}", HubTexts::kPickupContainerPrefix, stage);
  Ref<Transform> container;
  for (const Ref<Transform>& t : At(stageRoots, stage)->GetComponentsInChildren<Transform>()) {
    if (t->gameObject().name() == containerName) container = t;
  }
  if (!container) return;
  SaveData& save = SaveManager::current;
  for (const Ref<Transform>& t : container->GetComponentsInChildren<Transform>()) {
    const std::optional<int> k = PickupNames::HubSlot(t->gameObject().name());
    if (k && HubSaveFlags::PickupTaken(save, kPickupsPerStage * stage + *k)) t->gameObject().SetActive(false);
  }
}

void LevelDirector::ApplyEnvironment() {
  const StageEnvironment& e = At(kEnvironments, stage);
  if (const Ref<Camera> camera = Camera::main()) {
    camera->SetClearFlags(e.clearFlags);
    if (e.background) camera->SetBackgroundColor(*e.background);
    camera->SetFarClipPlane(e.farClip);
  } else {
    Debug::LogError("LevelDirector: the hub has no main camera; the set-up goes on without it", this);
  }
  if (e.skybox) RenderSettings::SetSkybox(At(skyboxes, *e.skybox));
  RenderSettings::SetFog(e.fog);
  if (e.fogStart) {
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(*e.fogStart);
    RenderSettings::SetFogEndDistance(*e.fogEnd);
  }
  if (e.fogColor) RenderSettings::SetFogColor(*e.fogColor);
  sunLight->SetIntensity(kSunIntensity);
  sunLight->SetColor(e.sunColor);
  sunLight->transform().SetEulerAngles(e.sunEuler);
  RenderSettings::SetAmbientLight(e.ambient);
  stage2Object->SetActive(e.stage2Object);
  stage3Object->SetActive(e.stage3Object);

  AudioManager& audio = *AudioManager::instance;
  audio.StartCoroutine(AudioManager::kFadeInAmbience, e.ambienceClip);
  audio.PlayMusic(At(HubTexts::kStageMusic, stage));
  audio.currentGroup = e.audioGroup;
}

void LevelDirector::ApplyCharacters() {
  const StageCharacters& c = At(kCharacters, stage);
  SaveData& save = SaveManager::current;
  for (int k = 0; k < static_cast<int>(npcs.size()); ++k)
    At(npcs, k)->SetActive(k >= c.first && k < c.first + c.count);
  for (int k = c.first; k < c.first + c.count; ++k)
    At(npcStateObjects, 2 * k + (HubSaveFlags::NpcDone(save, k) ? 1 : 0))->SetActive(true);
}

void LevelDirector::ApplyColliders() {
  SaveData& save = SaveManager::current;
  const auto progress = [](int j) { return HubSaveFlags::HubProgress(SaveManager::current, j); };
  switch (stage) {
    case 0:
      SetCollidersEnabled(kStage0A, kStage0B);
      break;
    case 1:
      if (HubSaveFlags::BossStageCleared(save, 0)) {
        SetCollidersEnabled(kStage1OpenA, kStage1OpenB);
      } else {
        SetCollidersEnabled(kStage1ClosedA, kStage1ClosedB);
      }
      At(collidersA, kStage1ProgressA)->SetEnabled(progress(1));
      break;
    case 2:
      if (progress(3)) {
        SetCollidersEnabled(kStage2OpenA, kStage2B);
      } else {
        SetCollidersEnabled(kStage2ClosedA, kStage2B);
      }
      break;
    case 3:
      if (progress(4)) {
        SetCollidersEnabled(kStage3OpenA, kStage3B);
      } else {
        SetCollidersEnabled(kStage3ClosedA, kStage3B);
      }
      break;
    default:
      SetCollidersEnabled(kStage4A, kStage4B);
      break;
  }
}

void LevelDirector::ApplyMarker() {
  const auto progress = [](int j) { return HubSaveFlags::HubProgress(SaveManager::current, j); };
  const auto boss = [](int i) { return HubSaveFlags::BossStageCleared(SaveManager::current, i); };
  Vector3 position;
  switch (stage) {
    case 0:
      position = progress(0) ? kMarkerParked : Vector3(-15.0f, 0.0f, 10.0f);
      break;
    case 1:
      if (!progress(1)) {
        position = Vector3(36.0f, -1.5f, -37.0f);
      } else if (!boss(0)) {
        position = Vector3(-55.0f, -1.5f, -16.5f);
      } else if (progress(2) && boss(1)) {
        position = kMarkerParked;
      } else {
        position = Vector3(38.5f, 10.75f, 2.0f);
      }
      break;
    case 2:
      position = progress(3) && boss(2) ? kMarkerParked : Vector3(-109.0f, 92.0f, -244.0f);
      break;
    case 3:
      if (!progress(4)) {
        position = Vector3(297.0f, 6.0f, -310.0f);
      } else {
        position = boss(3) ? kMarkerParked : Vector3(334.0f, 0.0f, -277.0f);
      }
      break;
    default:
      if (!progress(5)) {
        position = Vector3(525.0f, 1.0f, 14.0f);
      } else {
        position = boss(5) ? kMarkerParked : Vector3(515.0f, 9.0f, 47.0f);
      }
      break;
  }
  objectiveMarker->SetPosition(position);
}

void LevelDirector::ApplyStage1() {
  SaveData& save = SaveManager::current;
  const bool firstBoss = HubSaveFlags::BossStageCleared(save, 0);
  const bool secondBoss = HubSaveFlags::BossStageCleared(save, 1);
  At(bossGateObjects, 0)->SetActive(!firstBoss);
  GameObject& guide = *At(stageObjectsA, 0);
  if (const Ref<ProgressPlacedObject> placed = Needed(guide.GetComponent<ProgressPlacedObject>(), guide))
    placed->Place();
  GameObject& creatureObject = creature->gameObject();
  const Ref<Collider> growCollider = Needed(growObject->GetComponent<Collider>(), growObject->gameObject());
  if (save.dialogueProgress > 0) {
    if (growCollider) growCollider->SetEnabled(true);
    growObject->SetLocalScale(kGrown);
    if (secondBoss) {
      creatureObject.SetActive(true);
      creature->SetEnabled(false);
      Place(creatureObject, Vector3(36.0f, 10.5f, 7.0f), Vector3(0.0f, -135.0f, 0.0f));
      if (const Ref<NpcConversation> talk =
              Needed(creatureObject.GetComponentInChildren<NpcConversation>(true), creatureObject)) {
        talk->key = HubTexts::kCreatureRestKey;
        talk->talkEnabled = true;
      }
    } else {
      creatureObject.SetActive(false);
    }
  } else {
    if (save.storyProgress == kCreatureArrivalProgress) {
      creatureObject.SetActive(true);
      creature->Detach();
      growObject->SetLocalScale(kUngrown);
    } else {
      creatureObject.SetActive(false);
    }
    if (growCollider) growCollider->SetEnabled(false);
  }
  At(bossGateObjects, 1)->SetActive(!secondBoss);
}

void LevelDirector::ApplyStage3() {
  const Ref<GameObject>& objectB = At(stageObjectsB, 0);
  const Ref<GameObject>& objectA = At(stageObjectsA, 1);
  if (SaveManager::current.dialogueFlag10) {
    objectB->SetActive(false);
    objectA->SetActive(false);
  } else {
    Place(*objectB, Vector3(294.0f, 0.5f, -348.0f), Vector3(0.0f, 180.0f, 0.0f));
    Place(*objectA, Vector3(296.0f, 0.0f, -348.0f), Vector3(0.0f, -127.0f, 0.0f));
  }
}

void LevelDirector::ApplyStage4() {
  CompanionFollower::instance->RefreshFromSave();
  SaveData& save = SaveManager::current;
  if (save.companionStage <= 0) {
    companionCollider->SetEnabled(false);
  } else {
    companionCollider->SetEnabled(save.companionStage == kCompanionWaits);
    if (save.companionStage > kCompanionWaits) companionBlocker->SetActive(false);
  }
  if (save.hubStageState == 0) save.hubStageState = kDefaultTextNumber;

  const bool lastBoss = HubSaveFlags::BossStageCleared(save, kLastBossStage);
  const bool fifthBoss = HubSaveFlags::BossStageCleared(save, kLastBossStage - 1);
  std::string signKey;
  if (save.companionStage == kCompanionInSign && !save.finaleReached) {
    signKey = HubTexts::kSignCompanionKey;
  } else if (save.companionStage == kCompanionInSign && !save.eventFlag2) {
    signKey = HubTexts::kSignFinaleKey;
  } else if (lastBoss) {
    signKey = HubTexts::kSignAllClearedKey;
  } else if (fifthBoss) {
    signKey = HubTexts::kSignFifthClearedKey;
  } else {
    signKey = fmt::format("{}{}", HubTexts::kSignKeyPrefix, save.hubStageState);
  }
  SetTextKey(*stageTextObject, signKey);
  stage4BossObject->SetActive(fifthBoss);

  GameObject& host = *At(stageObjectsB, 1);
  if (save.finaleReached && !save.eventFlag2) {
    SetTextKey(host, HubTexts::kHostFinaleKey);
  } else if (lastBoss) {
    SetTextKey(host, HubTexts::kHostAllClearedKey);
    Place(host, Vector3(521.0f, 9.5f, 52.0f), Vector3(0.0f, -145.0f, 0.0f));
  } else {
    SetTextKey(host, HubTexts::kHostWaitingKey);
  }
  At(stageObjectsA, 2)->SetActive(lastBoss);
}

void LevelDirector::ApplyTerrainOption() {
  Terrain& surface = *terrain;
  const Ref<GpuGrassManager> grass = surface.GetComponent<GpuGrassManager>();
  const bool onTerrain = stage == 0;
  if (const Ref<TerrainCollider> collider =
          Needed(surface.GetComponent<TerrainCollider>(), surface.gameObject())) {
    if (collider->enabled() != onTerrain) collider->SetEnabled(onTerrain);
  }
  if (grass) {
    const bool detail = onTerrain && SaveManager::GetPrefInt(PreferenceKeys::kDetailExtras) == kDetailOn;
    if (grass->detailEnabled != detail) grass->detailEnabled = detail;
  }
  surface.SetDrawHeightmap(onTerrain);
}

}  // namespace vg
