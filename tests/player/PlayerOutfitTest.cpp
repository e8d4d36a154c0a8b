#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Renderer.h"
#include "player/PlayerOutfit.h"
#include "services/GameScenes.h"
#include "services/SaveManager.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

class PlayerOutfitTest : public PlayerTest {
 protected:
  PlayerRig EnterWithOutfit(int outfit, int scene = 3) {
    return Enter({.scene = scene}, [outfit](PlayerRig&) { SaveManager::current.outfitIndex = outfit; });
  }

  static std::vector<bool> ShownPieces(const PlayerRig& rig) {
    std::vector<bool> shown;
    for (const Ref<GameObject>& piece : rig.pieces) shown.push_back(piece->activeSelf());
    return shown;
  }
};

// The body's material follows the scene and the look; the current outfit's two pieces take its
// material and become the toggle's shown indices; an unknown outfit changes only the body.
TEST_F(PlayerOutfitTest, EachOutfitAndSceneGivesItsLook) {
  struct Case {
    const char* name;
    int outfit;
    int scene;
    bool hurt;
    int body;
    int firstPiece;     // -1: no piece changes
    int pieceMaterial;  // the material both of the outfit's pieces get
  };
  const Case cases[] = {
      {.name = "outfit 0", .outfit = 0, .scene = 3, .hurt = false, .body = 0, .firstPiece = 0, .pieceMaterial = 2},
      {.name = "outfit 0 hurt", .outfit = 0, .scene = 3, .hurt = true, .body = 1, .firstPiece = 0, .pieceMaterial = 3},
      {.name = "outfit 1", .outfit = 1, .scene = 3, .hurt = false, .body = 0, .firstPiece = 2, .pieceMaterial = 4},
      {.name = "outfit 1 hurt", .outfit = 1, .scene = 3, .hurt = true, .body = 1, .firstPiece = 2, .pieceMaterial = 5},
      {.name = "outfit 2", .outfit = 2, .scene = 3, .hurt = false, .body = 0, .firstPiece = 4, .pieceMaterial = 6},
      {.name = "outfit 2 hurt", .outfit = 2, .scene = 3, .hurt = true, .body = 1, .firstPiece = 4, .pieceMaterial = 7},
      {.name = "outfit 3", .outfit = 3, .scene = 3, .hurt = false, .body = 0, .firstPiece = -1, .pieceMaterial = -1},
      {.name = "outfit 3 hurt", .outfit = 3, .scene = 3, .hurt = true, .body = 1, .firstPiece = -1, .pieceMaterial = -1},
      {.name = "last arena", .outfit = 1, .scene = GameScenes::kLastBossArena, .hurt = false, .body = 8,
       .firstPiece = 2, .pieceMaterial = 4},
      {.name = "last arena hurt", .outfit = 1, .scene = GameScenes::kLastBossArena, .hurt = true, .body = 9,
       .firstPiece = 2, .pieceMaterial = 5},
      {.name = "last arena, unknown outfit", .outfit = 7, .scene = GameScenes::kLastBossArena, .hurt = true,
       .body = 9, .firstPiece = -1, .pieceMaterial = -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = EnterWithOutfit(c.outfit, c.scene);
    // Clear what the scene's start applied, so that only this call's changes show.
    for (int i = 0; i < PlayerRig::kPieceCount; ++i) rig.PieceRenderer(i)->SetMaterial({});
    rig.toggle->indices = {0, 1};

    if (c.hurt) {
      rig.outfit->ApplyAltOutfit();
    } else {
      rig.outfit->ApplyOutfit();
    }

    EXPECT_EQ(rig.bodyRenderer->sharedMaterial(), rig.materials[static_cast<std::size_t>(c.body)]);
    const int first = c.firstPiece < 0 ? 0 : c.firstPiece;
    EXPECT_EQ(rig.toggle->indices, (std::vector<int>{first, first + 1}));
    for (int i = 0; i < PlayerRig::kPieceCount; ++i) {
      const bool ours = c.firstPiece >= 0 && (i == c.firstPiece || i == c.firstPiece + 1);
      EXPECT_EQ(rig.PieceRenderer(i)->sharedMaterial(),
                ours ? rig.materials[static_cast<std::size_t>(c.pieceMaterial)] : Ref<Material>())
          << "piece " << i;
    }
  }
}

// The scene's start applies the normal look and shows the outfit's pieces; the hurt look and the
// normal look after it change materials only, never which pieces are shown.
TEST_F(PlayerOutfitTest, TheStartShowsTheOutfitAndLooksChangeOnlyMaterials) {
  const PlayerRig rig = EnterWithOutfit(1);
  EXPECT_EQ(ShownPieces(rig), (std::vector<bool>{false, false, true, true, false, false}));
  EXPECT_EQ(rig.PieceRenderer(2)->sharedMaterial(), rig.materials[4]);

  SaveManager::current.outfitIndex = 2;
  rig.outfit->ApplyAltOutfit();
  EXPECT_EQ(ShownPieces(rig), (std::vector<bool>{false, false, true, true, false, false}));
  EXPECT_EQ(rig.toggle->indices, (std::vector<int>{4, 5}));
  rig.outfit->ApplyOutfit();
  EXPECT_EQ(rig.PieceRenderer(4)->sharedMaterial(), rig.materials[6]);

  rig.toggle->SetVisible(true);
  EXPECT_EQ(ShownPieces(rig), (std::vector<bool>{false, false, false, false, true, true}));
}

// Hiding and showing the player reaches the body and every piece's renderer, other outfits' pieces
// included, and leaves which pieces are active alone.
TEST_F(PlayerOutfitTest, SetVisibleSwitchesEveryRendererAndNoPiece) {
  const PlayerRig rig = EnterWithOutfit(0);
  const std::vector<bool> shown = ShownPieces(rig);
  for (const bool visible : {false, true}) {
    SCOPED_TRACE(visible ? "shown" : "hidden");
    rig.outfit->SetVisible(visible);
    EXPECT_EQ(rig.bodyRenderer->enabled(), visible);
    for (int i = 0; i < PlayerRig::kPieceCount; ++i) EXPECT_EQ(rig.PieceRenderer(i)->enabled(), visible) << i;
    EXPECT_EQ(ShownPieces(rig), shown);
  }
}

}  // namespace
}  // namespace vg::test
