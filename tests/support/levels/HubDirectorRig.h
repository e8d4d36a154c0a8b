#pragma once

#include <array>
#include <string>
#include <vector>

#include "dialogue/CompanionFollower.h"
#include "dialogue/NpcConversation.h"
#include "dialogue/NpcTalker.h"
#include "enemies/FleeingCreatureAI.h"
#include "levels/hub/LevelDirector.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Terrain.h"
#include "platform/ui/UILocalize.h"
#include "rendering/GpuGrassManager.h"
#include "services/ScreenFadeOverlay.h"
#include "support/services/HudRig.h"

namespace vg::test {

// The hub director with everything it is given in the hub scene: five stage roots (each with its pickup
// container and the four hub pickups), the six characters with their helped-state objects, the stage
// objects (stageObjectsA[0] with its ProgressPlacedObject), the labels whose keys it sets, the collider
// lists, the sun, terrain with its grass, the two skies; and the neighbours it calls: the main camera with
// its fade, the HUD with five stage buttons and the companion. Spawn points: stage s, entry i at Spawn(s, i).
// The character and the sound manager are the caller's. Build it inside a scene builder, so that it wakes
// with the scene.
struct HubDirectorRig {
  static constexpr int kSpawnsPerStage = 7;
  static constexpr int kCollidersA = 11;
  static constexpr int kCollidersB = 8;

  Ref<LevelDirector> director;
  Ref<AudioSource> lowStageSource;  // the director's own behaviour of stages 0 and 1
  std::vector<Ref<GameObject>> roots;
  // Per stage, the pickup container and its pickups 0 to 3.
  std::array<Ref<GameObject>, LevelDirector::kStageCount> containers;
  std::array<std::array<Ref<GameObject>, LevelDirector::kPickupsPerStage>, LevelDirector::kStageCount>
      pickups;
  std::vector<Ref<GameObject>> npcs;
  std::vector<Ref<GameObject>> stateObjects;
  Ref<ui::UILocalize> stageText;
  Ref<ui::UILocalize> progressLabel;
  Ref<ui::UILocalize> hostText;  // under stageObjectsB[1]
  Ref<Animator> hostAnimator;
  std::vector<Ref<GameObject>> objectsA, objectsB;
  Ref<BoxCollider> companionCollider;
  Ref<GameObject> companionBlocker;
  Ref<Light> sun;
  Ref<Transform> marker;
  Ref<FleeingCreatureAI> creature;  // under root 1
  Ref<NpcConversation> creatureTalk;
  Ref<Transform> growObject;
  Ref<BoxCollider> growCollider;
  Ref<Animator> growAnimator;
  std::vector<Ref<BoxCollider>> collidersA, collidersB;
  std::vector<Ref<GameObject>> bossGates;
  Ref<GameObject> stage2Object, stage3Object, stage4BossObject;
  Ref<Terrain> terrain;
  Ref<TerrainCollider> terrainCollider;
  Ref<GpuGrassManager> grass;
  std::vector<Ref<Material>> skyboxes;
  Ref<GameObject> finaleActor;
  Ref<Animator> finaleAnimator;
  Ref<GameObject> finaleObject;
  Ref<Camera> camera;
  Ref<ScreenFadeOverlay> fade;
  HudRig hud;
  std::vector<Ref<GameObject>> stageButtons;
  Ref<CompanionFollower> companion;

  static Vector3 Spawn(int stage, int entry) {
    return Vector3(static_cast<float>(entry), 0.0f, static_cast<float>(stage));
  }

  static HubDirectorRig Build(int stage = 0);

  // The stage roots that are active, by index.
  std::vector<int> ActiveRoots() const;
  // The indexes of the enabled colliders of a list.
  static std::vector<int> Enabled(const std::vector<Ref<BoxCollider>>& colliders);
  // The indexes of the active objects of a list.
  static std::vector<int> Active(const std::vector<Ref<GameObject>>& objects);
};

}  // namespace vg::test
