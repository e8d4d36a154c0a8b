#pragma once

#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Material;
class Renderer;

// The side-view player's look: the body's and the outfit pieces' materials by the saved outfit and the
// scene, in a normal and a hurt variant, and every renderer of the player on or off. The pieces are the
// objects of the VisibilityToggle on the same object, two per outfit.
//
//   materials  0 / 1  body, normal / hurt (every scene but the last boss's arena)
//              2 / 3  outfit 0 pieces (toggle objects 0 and 1)
//              4 / 5  outfit 1 pieces (objects 2 and 3)
//              6 / 7  outfit 2 pieces (objects 4 and 5)
//              8 / 9  body in the last boss's arena
//
// Other parts of the game name some members differently; these are the same members:
//   outfitRenderer                 bodyRenderer
class PlayerOutfit : public MonoBehaviour, public Singleton<PlayerOutfit> {
 public:
  static void Reflect(ClassBuilder<PlayerOutfit>& c);
  void Awake() override;
  void Start() override;

  static constexpr int kMaterialCount = 10;

  Ref<Renderer> bodyRenderer;
  std::vector<Ref<Material>> materials;

  // The normal look. Which pieces are shown changes only with the toggle's SetVisible.
  void ApplyOutfit();
  // The hurt look, shown while the player recovers from a hit.
  void ApplyAltOutfit();
  // The body and every piece's renderer enabled or disabled; the pieces' objects stay as they are.
  void SetVisible(bool visible);
};

}  // namespace vg
