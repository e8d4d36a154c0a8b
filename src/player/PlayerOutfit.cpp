#include "player/PlayerOutfit.h"

#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "services/GameScenes.h"
#include "services/SaveManager.h"
#include "world/VisibilityToggle.h"

namespace vg {

namespace {

constexpr int kBodyMaterial = 0;
constexpr int kLastArenaBodyMaterial = 8;
constexpr int kFirstPieceMaterial = 2;
constexpr int kOutfitCount = 3;
constexpr int kPiecesPerOutfit = 2;

// Normal looks sit at even material indices, each hurt look right after.
void ApplyLook(PlayerOutfit& outfit, bool hurt) {
  const int look = hurt ? 1 : 0;
  const bool lastArena = SceneManager::GetActiveScene().buildIndex == GameScenes::kLastBossArena;
  outfit.bodyRenderer->SetMaterial(At(outfit.materials, (lastArena ? kLastArenaBodyMaterial : kBodyMaterial) + look));

  const int index = SaveManager::current.outfitIndex;
  if (index < 0 || index >= kOutfitCount) return;  // an unknown outfit changes only the body
  VisibilityToggle& toggle = *outfit.GetComponent<VisibilityToggle>();
  const Ref<Material>& pieces = At(outfit.materials, kFirstPieceMaterial + index * kPiecesPerOutfit + look);
  for (int piece = 0; piece < kPiecesPerOutfit; ++piece) {
    const int object = index * kPiecesPerOutfit + piece;
    At(toggle.indices, piece) = object;
    At(toggle.objects, object)->GetComponent<Renderer>()->SetMaterial(pieces);
  }
}

}  // namespace

void PlayerOutfit::Reflect(ClassBuilder<PlayerOutfit>& c) {
  c.Field("bodyRenderer", &PlayerOutfit::bodyRenderer);
  c.Field("materials", &PlayerOutfit::materials);
  RegisterInstance(c);
}

void PlayerOutfit::Awake() { BecomeInstance(); }

void PlayerOutfit::Start() {
  ApplyOutfit();
  GetComponent<VisibilityToggle>()->SetVisible(true);
}

void PlayerOutfit::ApplyOutfit() { ApplyLook(*this, false); }

void PlayerOutfit::ApplyAltOutfit() { ApplyLook(*this, true); }

void PlayerOutfit::SetVisible(bool visible) {
  bodyRenderer->SetEnabled(visible);
  for (const Ref<GameObject>& piece : GetComponent<VisibilityToggle>()->objects) {
    piece->GetComponent<Renderer>()->SetEnabled(visible);
  }
}

}  // namespace vg
