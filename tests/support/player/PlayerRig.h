#pragma once

#include <optional>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerOutfit.h"
#include "player/PlayerSoundSet.h"
#include "player/PlayerStatus.h"
#include "rendering/WeaponTrail.h"
#include "support/services/HudRig.h"
#include "world/VisibilityToggle.h"

namespace vg::test {

// What differs between the tests that use a player.
struct PlayerRigOptions {
  int scene = 3;    // the build index PlayerTest loads the scene as
  bool hud = true;  // the HUD the player's health and equipment find by name
  Vector3 position{0.0f, 0.0f, 0.0f};
  bool sounds = true;  // every sound slot filled with as many clips as the player plays from it
  bool ground = true;  // level ground (layer 12) whose top is at the player's feet
};

// The side-view player as the scenes build it: its object on the player layer with body, capsule and
// every player component; the model (child 0) with an animator holding the state integer and the
// capsule lift, the body renderer, the six outfit and weapon pieces of the visibility toggle and two
// weapon trails; the climb figure (child 1); the equipment holder with its 17 objects; ten outfit
// materials; and, unless told otherwise, the HUD and the ground the player stands on. Build it inside a scene
// builder, so that it wakes with the scene once its fields are set.
//
//   holder objects  0 and 6  pool templates (rigidbody, sphere collider)
//                   1        item-1 object (box collider)
//                   2-5, 13, 14  effects with a particle system
//                   11, 15   effects with a particle system on themselves and on a child
//                   the rest plain objects
struct PlayerRig {
  static constexpr int kPlayerLayer = 8;
  static constexpr int kPieceCount = 6;
  static constexpr int kHolderCount = 17;
  static constexpr int kTrailCount = 2;

  Ref<GameObject> player;
  Ref<Rigidbody> body;
  Ref<CapsuleCollider> capsule;
  Ref<PlayerController> controller;
  Ref<PlayerActionLogic> actions;
  Ref<PlayerAnimation> animation;
  Ref<PlayerStatus> status;
  Ref<PlayerEquipment> equipment;
  Ref<PlayerOutfit> outfit;
  Ref<PlayerSoundSet> sounds;
  Ref<VisibilityToggle> toggle;

  Ref<GameObject> model;
  Ref<Animator> animator;
  Ref<Renderer> bodyRenderer;
  std::vector<Ref<GameObject>> pieces;
  std::vector<Ref<WeaponTrail>> trails;
  Ref<GameObject> climbFigure;
  std::vector<Ref<Material>> materials;  // the outfit's ten, by the outfit's material index

  Ref<BoxCollider> ground;  // 200 wide, 1 deep, its top at the player's start height

  Ref<GameObject> holder;
  std::vector<Ref<GameObject>> holderObjects;

  std::optional<HudRig> hud;

  static PlayerRig Build(const PlayerRigOptions& options = {});
  // An animator on the object that keeps only the state integer, as the characters and targets have
  // whose state the player's components set.
  static Ref<Animator> AddStateAnimator(const Ref<GameObject>& object);

  // The animator's state integer.
  int State() const;
  // The renderer on piece i of the visibility toggle.
  Ref<Renderer> PieceRenderer(int i) const;
};

}  // namespace vg::test
