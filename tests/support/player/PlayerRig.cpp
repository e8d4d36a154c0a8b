#include "support/player/PlayerRig.h"

#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/PlayerObjectNames.h"
#include "services/GameTags.h"

namespace vg::test {

namespace {

Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name) {
  return HudRig::Child(parent, name);
}

// The state integer, and with the lift the capsule's float: the parameters the player's components read
// and write.
Ref<AnimatorController> StateController(bool withLift) {
  AnimatorControllerData data;
  data.parameters.resize(withLift ? 2 : 1);
  data.parameters[0].name = PlayerAnimation::kStateParameter;
  data.parameters[0].type = AnimatorControllerParameterType::Int;
  if (withLift) {
    data.parameters[1].name = PlayerAnimation::kCapsuleLiftParameter;
    data.parameters[1].type = AnimatorControllerParameterType::Float;
  }
  data.states.resize(1);
  data.states[0].name = "Any";
  return Object::New<AnimatorController>(std::move(data));
}

// How many clips the player plays from a slot at most; every other slot gets one.
int ClipsIn(std::string_view slot) {
  if (slot == "cutsceneClipsA") return 5;
  if (slot == "deathClips" || slot == "impactClips") return 4;
  if (slot == "actionClips" || slot == "eventClips") return 3;
  if (slot == "restoreClips" || slot == "deathSceneClips") return 2;
  return 1;
}

// Clips named after their slot and place ("deathClips 2"), so that a test can tell what played.
void FillSounds(PlayerSoundSet& sounds) {
  for (const FieldInfo& field : Registry::ClassOf<PlayerSoundSet>().fields) {
    auto& slot = *static_cast<ClipList*>(field.address(static_cast<Object*>(&sounds)));
    for (int i = 0; i < ClipsIn(field.name); ++i) {
      Ref<AudioClip> clip = Object::New<AudioClip>(0.5f);
      clip->SetName(field.name + " " + std::to_string(i));
      slot.push_back(clip);
    }
  }
}

void AddParticles(const Ref<GameObject>& object, bool onChildToo) {
  object->AddComponent<ParticleSystem>();
  if (onChildToo) Child(object, "Sparks")->AddComponent<ParticleSystem>();
}

Ref<GameObject> BuildHolder(std::vector<Ref<GameObject>>& objects) {
  Ref<GameObject> holder = GameObject::Create(std::string(PlayerObjectNames::kEquipmentHolder));
  for (int i = 0; i < PlayerRig::kHolderCount; ++i) {
    objects.push_back(Child(holder, "Item " + std::to_string(i)));
  }
  for (const int pooled : {0, 6}) {
    objects[static_cast<std::size_t>(pooled)]->AddComponent<Rigidbody>()->SetUseGravity(false);
    objects[static_cast<std::size_t>(pooled)]->AddComponent<SphereCollider>();
  }
  objects[1]->AddComponent<BoxCollider>();
  for (const int effect : {2, 3, 4, 5, 13, 14})
    AddParticles(objects[static_cast<std::size_t>(effect)], false);
  for (const int effect : {11, 15}) AddParticles(objects[static_cast<std::size_t>(effect)], true);
  return holder;
}

Ref<WeaponTrail> BuildTrail(const Ref<GameObject>& model, int i) {
  Ref<GameObject> object = Child(model, "Trail " + std::to_string(i));
  Ref<WeaponTrail> trail = object->AddComponent<WeaponTrail>();
  trail->startPoint = &Child(object, "Hilt")->transform();
  Ref<GameObject> tip = Child(object, "Tip");
  tip->transform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
  trail->endPoint = &tip->transform();
  object->SetActive(false);
  return trail;
}

}  // namespace

PlayerRig PlayerRig::Build(const PlayerRigOptions& options) {
  PlayerRig rig;
  // The HUD and the holder come first: the player finds both by name as it wakes.
  if (options.hud) rig.hud = HudRig::Build();
  rig.holder = BuildHolder(rig.holderObjects);
  if (options.ground) {
    constexpr int kGroundLayer = 12;
    Ref<GameObject> ground = GameObject::Create("Ground");
    ground->SetLayer(kGroundLayer);
    ground->transform().SetPosition(options.position + Vector3(0.0f, -0.5f, 0.0f));
    rig.ground = ground->AddComponent<BoxCollider>();
    rig.ground->SetSize(Vector3(200.0f, 1.0f, 4.0f));
  }

  rig.player = GameObject::Create("Player");
  rig.player->SetTag(std::string(kPlayerTag));
  rig.player->SetLayer(kPlayerLayer);
  rig.player->transform().SetPosition(options.position);

  rig.model = Child(rig.player, "Model");
  rig.animator = rig.model->AddComponent<Animator>();
  rig.animator->SetRuntimeAnimatorController(StateController(true));
  rig.bodyRenderer = Child(rig.model, "Body")->AddComponent<SkinnedMeshRenderer>();
  for (int i = 0; i < kPieceCount; ++i) {
    Ref<GameObject> piece = Child(rig.model, "Piece " + std::to_string(i));
    piece->AddComponent<MeshRenderer>();
    rig.pieces.push_back(piece);
  }
  for (int i = 0; i < kTrailCount; ++i) rig.trails.push_back(BuildTrail(rig.model, i));

  rig.climbFigure = Child(rig.player, "ClimbFigure");
  rig.climbFigure->AddComponent<Animator>()->SetRuntimeAnimatorController(StateController(true));
  Child(rig.climbFigure, "Figure")->AddComponent<SkinnedMeshRenderer>();

  for (int i = 0; i < PlayerOutfit::kMaterialCount; ++i) {
    Ref<Material> material = Object::New<Material>();
    material->SetName("Outfit " + std::to_string(i));
    rig.materials.push_back(material);
  }

  // The tests place the player themselves: nothing pulls it off its place.
  rig.body = rig.player->AddComponent<Rigidbody>();
  rig.body->SetUseGravity(false);
  rig.capsule = rig.player->AddComponent<CapsuleCollider>();
  rig.capsule->SetCenter(Vector3(0.0f, 0.75f, 0.0f));
  rig.capsule->SetHeight(1.5f);
  rig.capsule->SetRadius(0.5f);

  // The toggle and the sounds before the components that look them up as they wake.
  rig.toggle = rig.player->AddComponent<VisibilityToggle>();
  rig.toggle->objects = rig.pieces;
  rig.toggle->indices = {0, 1};
  rig.sounds = rig.player->AddComponent<PlayerSoundSet>();
  if (options.sounds) FillSounds(*rig.sounds);

  rig.controller = rig.player->AddComponent<PlayerController>();
  rig.controller->climbVisual = rig.climbFigure;
  rig.actions = rig.player->AddComponent<PlayerActionLogic>();
  rig.actions->trails = rig.trails;
  rig.animation = rig.player->AddComponent<PlayerAnimation>();
  rig.status = rig.player->AddComponent<PlayerStatus>();
  rig.equipment = rig.player->AddComponent<PlayerEquipment>();
  rig.outfit = rig.player->AddComponent<PlayerOutfit>();
  rig.outfit->bodyRenderer = rig.bodyRenderer;
  rig.outfit->materials = rig.materials;
  return rig;
}

Ref<Animator> PlayerRig::AddStateAnimator(const Ref<GameObject>& object) {
  Ref<Animator> animator = object->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(StateController(false));
  return animator;
}

int PlayerRig::State() const { return animator->GetInteger(PlayerAnimation::kStateParameter); }

Ref<Renderer> PlayerRig::PieceRenderer(int i) const {
  return pieces.at(static_cast<std::size_t>(i))->GetComponent<Renderer>();
}

}  // namespace vg::test
