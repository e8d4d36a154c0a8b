#include "support/levels/HubDirectorRig.h"

#include "levels/PickupNames.h"
#include "levels/ProgressPlacedObject.h"
#include "levels/hub/HubTexts.h"
#include "menus/MenuButtonHandler.h"
#include "platform/core/Core.h"
#include "platform/ui/UILabel.h"
#include "support/player/HubRig.h"

namespace vg::test {
namespace {

Ref<GameObject> Make(const std::string& name, const Ref<GameObject>& parent = {}) {
  return parent ? HudRig::Child(parent, name) : GameObject::Create(name);
}

// A child with a localized label, as the hub's text objects carry theirs.
Ref<ui::UILocalize> Text(const Ref<GameObject>& parent) {
  Ref<GameObject> label = Make("Text", parent);
  label->AddComponent<ui::UILabel>();
  return label->AddComponent<ui::UILocalize>();
}

// The director's colliders stand far from the stages, out of the character's way.
Ref<BoxCollider> FarCollider(const std::string& name) {
  Ref<GameObject> object = Make(name);
  object->transform().SetPosition(Vector3(-1000.0f, -1000.0f, -1000.0f));
  return object->AddComponent<BoxCollider>();
}

template <class T>
std::vector<int> Indexes(const std::vector<Ref<T>>& list, bool (*on)(const T&)) {
  std::vector<int> result;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (on(*list[i])) result.push_back(static_cast<int>(i));
  }
  return result;
}

}  // namespace

HubDirectorRig HubDirectorRig::Build(int stage) {
  HubDirectorRig rig;
  Ref<GameObject> object = Make("Director");
  rig.lowStageSource = object->AddComponent<AudioSource>();
  rig.lowStageSource->SetPlayOnAwake(false);
  LevelDirector& d = *(rig.director = object->AddComponent<LevelDirector>());
  d.stage = stage;
  std::array<std::vector<Vector3>*, LevelDirector::kStageCount> spawnLists = {
      &d.stageSpawnPoints0, &d.stageSpawnPoints1, &d.stageSpawnPoints2, &d.stageSpawnPoints3,
      &d.stageSpawnPoints4};
  for (int s = 0; s < LevelDirector::kStageCount; ++s) {
    for (int i = 0; i < kSpawnsPerStage; ++i) spawnLists[static_cast<std::size_t>(s)]->push_back(Spawn(s, i));
    const Ref<GameObject> root = Make("Stage " + std::to_string(s));
    rig.roots.push_back(root);
    const Ref<GameObject> container =
        Make(std::string(HubTexts::kPickupContainerPrefix) + std::to_string(s), root);
    rig.containers[static_cast<std::size_t>(s)] = container;
    for (int k = 0; k < LevelDirector::kPickupsPerStage; ++k) {
      rig.pickups[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] =
          Make(std::string(PickupNames::Name(k + PickupNames::kFirstHubName)), container);
    }
  }
  d.stageRoots = rig.roots;
  for (int k = 0; k < LevelDirector::kHubCharacters; ++k) {
    const Ref<GameObject> npc = Make("Npc " + std::to_string(k));
    npc->AddComponent<NpcTalker>()->animator = npc->AddComponent<Animator>();
    rig.npcs.push_back(npc);
    rig.stateObjects.push_back(Make("Npc " + std::to_string(k) + " waiting"));
    rig.stateObjects.push_back(Make("Npc " + std::to_string(k) + " helped"));
  }
  d.npcs = rig.npcs;
  d.npcStateObjects = rig.stateObjects;
  d.stageTextObject = Make("Sign");
  rig.stageText = Text(d.stageTextObject);
  d.progressLabelObject = Make("ProgressLabel");
  rig.progressLabel = Text(d.progressLabelObject);
  for (int i = 0; i < 3; ++i) rig.objectsA.push_back(Make("ObjectA " + std::to_string(i)));
  for (int i = 0; i < 2; ++i) rig.objectsB.push_back(Make("ObjectB " + std::to_string(i)));
  rig.objectsA[0]->AddComponent<ProgressPlacedObject>();
  rig.hostText = Text(rig.objectsB[1]);
  rig.hostAnimator = rig.objectsB[1]->AddComponent<Animator>();
  d.stageObjectsA = rig.objectsA;
  d.stageObjectsB = rig.objectsB;
  d.companionCollider = rig.companionCollider = FarCollider("CompanionGate");
  d.companionBlocker = rig.companionBlocker = Make("CompanionBlocker");
  d.eventPointA = Make("EventPointA");
  d.animObject = Make("AnimObject");
  d.eventPointB = Make("EventPointB");
  d.sunLight = rig.sun = Make("Sun")->AddComponent<Light>();
  d.objectiveMarker = rig.marker = &Make("Marker")->transform();
  const Ref<GameObject> creature = Make("Creature", rig.roots[1]);
  d.creature = rig.creature = creature->AddComponent<FleeingCreatureAI>();
  rig.creatureTalk = Make("Talk", creature)->AddComponent<NpcConversation>();
  rig.growCollider = FarCollider("GrowObject");
  const Ref<GameObject> grow(&rig.growCollider->gameObject());
  d.growObject = rig.growObject = &grow->transform();
  rig.growAnimator = grow->AddComponent<Animator>();
  for (int i = 0; i < kCollidersA; ++i) {
    rig.collidersA.push_back(FarCollider("ColliderA " + std::to_string(i)));
    d.collidersA.push_back(rig.collidersA.back());
  }
  for (int i = 0; i < kCollidersB; ++i) {
    rig.collidersB.push_back(FarCollider("ColliderB " + std::to_string(i)));
    d.collidersB.push_back(rig.collidersB.back());
  }
  d.stage2Object = rig.stage2Object = Make("Stage2Object");
  for (int i = 0; i < 2; ++i) rig.bossGates.push_back(Make("BossGate " + std::to_string(i)));
  d.bossGateObjects = rig.bossGates;
  d.stage3Object = rig.stage3Object = Make("Stage3Object");
  d.stage4BossObject = rig.stage4BossObject = Make("Stage4BossObject");
  const Ref<GameObject> terrain = Make("Terrain");
  terrain->transform().SetPosition(Vector3(-1000.0f, -1000.0f, -1000.0f));
  d.terrain = rig.terrain = terrain->AddComponent<Terrain>();
  rig.terrainCollider = terrain->AddComponent<TerrainCollider>();
  rig.grass = terrain->AddComponent<GpuGrassManager>();
  for (const char* name : {"SkyDay", "SkyDusk"}) {
    rig.skyboxes.push_back(Object::New<Material>());
    rig.skyboxes.back()->SetName(name);
  }
  d.skyboxes = rig.skyboxes;
  d.finaleActor = rig.finaleActor = Make("FinaleActor");
  rig.finaleAnimator = rig.finaleActor->AddComponent<Animator>();
  rig.finaleAnimator->SetRuntimeAnimatorController(HubRig::Controller());
  d.finaleObject = rig.finaleObject = Make("FinaleObject");

  const Ref<GameObject> camera = Make("Main Camera");
  camera->SetTag("MainCamera");
  rig.camera = camera->AddComponent<Camera>();
  rig.fade = camera->AddComponent<ScreenFadeOverlay>();
  rig.hud = HudRig::Build();
  for (int j = 1; j <= LevelDirector::kStageCount; ++j) {
    const Ref<GameObject> button = HudRig::Child(rig.hud.panels[5], "Stage" + std::to_string(j));
    button->AddComponent<MenuButtonHandler>();
    rig.stageButtons.push_back(button);
  }
  rig.hud.hud->stageButtons = rig.stageButtons;
  rig.companion = Make("Companion")->AddComponent<CompanionFollower>();
  return rig;
}

std::vector<int> HubDirectorRig::ActiveRoots() const { return Active(roots); }

std::vector<int> HubDirectorRig::Enabled(const std::vector<Ref<BoxCollider>>& colliders) {
  return Indexes<BoxCollider>(colliders, [](const BoxCollider& c) { return c.enabled(); });
}

std::vector<int> HubDirectorRig::Active(const std::vector<Ref<GameObject>>& objects) {
  return Indexes<GameObject>(objects, [](const GameObject& o) { return o.activeSelf(); });
}

}  // namespace vg::test
