#include <gtest/gtest.h>

#include <vector>

#include "platform/render/MeshRenderer.h"
#include "services/SaveManager.h"
#include "support/player/PlayerFixture.h"
#include "world/VisibilityToggle.h"

namespace vg::test {
namespace {

const Color kUntouched(0.25f, 0.5f, 0.75f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kYellow(1.0f, 0.92156863f, 0.015686275f, 1.0f);
const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

class VisibilityToggleTest : public PlayerTest {
 protected:
  // A fresh player with every piece on and the trails in a colour no outfit gives.
  void Prepare() {
    rig = Enter();
    for (const Ref<GameObject>& piece : rig.pieces) piece->SetActive(true);
    for (const Ref<WeaponTrail>& trail : rig.trails) trail->trailColor = kUntouched;
  }

  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const Ref<GameObject>& piece : rig.pieces) shown.push_back(piece->activeSelf());
    return shown;
  }

  PlayerRig rig;
};

// Every piece goes off; showing then switches on the listed ones (a repeat is still just on) with
// their renderers, and colours the player's trails by the saved outfit, leaving them for an outfit
// that has no colour. Hiding leaves the trails alone.
TEST_F(VisibilityToggleTest, ShowsTheListedPiecesAndColoursTheTrailsByOutfit) {
  struct Case {
    const char* name;
    bool visible;
    std::vector<int> indices;
    int outfit;
    std::vector<bool> shown;
    Color trail;
  };
  const Case cases[] = {
      {.name = "hidden", .visible = false, .indices = {2, 3}, .outfit = 1,
       .shown = {false, false, false, false, false, false}, .trail = kUntouched},
      {.name = "outfit 0", .visible = true, .indices = {0, 1}, .outfit = 0,
       .shown = {true, true, false, false, false, false}, .trail = kWhite},
      {.name = "outfit 1", .visible = true, .indices = {2, 3}, .outfit = 1,
       .shown = {false, false, true, true, false, false}, .trail = kYellow},
      {.name = "outfit 2", .visible = true, .indices = {4, 5}, .outfit = 2,
       .shown = {false, false, false, false, true, true}, .trail = kRed},
      {.name = "no colour for outfit 3", .visible = true, .indices = {0, 1}, .outfit = 3,
       .shown = {true, true, false, false, false, false}, .trail = kUntouched},
      {.name = "a piece listed twice", .visible = true, .indices = {3, 3}, .outfit = 0,
       .shown = {false, false, false, true, false, false}, .trail = kWhite},
      {.name = "nothing listed", .visible = true, .indices = {}, .outfit = 2,
       .shown = {false, false, false, false, false, false}, .trail = kRed},
      {.name = "an index past the list", .visible = true, .indices = {9, 1}, .outfit = 0,
       .shown = {false, true, false, false, false, false}, .trail = kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare();
    for (int i = 0; i < PlayerRig::kPieceCount; ++i) rig.PieceRenderer(i)->SetEnabled(false);
    rig.toggle->indices = c.indices;
    SaveManager::current.outfitIndex = c.outfit;

    rig.toggle->SetVisible(c.visible);

    EXPECT_EQ(Shown(), c.shown);
    for (int i = 0; i < PlayerRig::kPieceCount; ++i) {
      EXPECT_EQ(rig.PieceRenderer(i)->enabled(), c.shown[static_cast<std::size_t>(i)]) << "piece " << i;
    }
    for (const Ref<WeaponTrail>& trail : rig.trails) EXPECT_EQ(trail->trailColor, c.trail);
  }
}

// A missing piece, or a shown piece without a renderer, ends the call there: what was switched
// before stays switched, and the trails keep their colour.
TEST_F(VisibilityToggleTest, AMissingPieceOrRendererEndsItWhereItStands) {
  struct Case {
    const char* name;
    int broken;
    bool removeRenderer;  // else the entry itself goes missing
    std::vector<bool> shown;
  };
  const Case cases[] = {
      // The piece the list lost is still on: the toggle no longer reaches it.
      {.name = "a missing piece", .broken = 2, .removeRenderer = false,
       .shown = {false, false, true, true, true, true}},
      {.name = "a piece without a renderer", .broken = 1, .removeRenderer = true,
       .shown = {true, true, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare();
    rig.toggle->indices = {0, 1};
    SaveManager::current.outfitIndex = 2;
    if (c.removeRenderer) {
      Object::DestroyImmediate(rig.PieceRenderer(c.broken));
    } else {
      rig.toggle->objects[static_cast<std::size_t>(c.broken)] = {};
    }

    EXPECT_THROW(rig.toggle->SetVisible(true), ScriptError);

    EXPECT_EQ(Shown(), c.shown);
    for (const Ref<WeaponTrail>& trail : rig.trails) EXPECT_EQ(trail->trailColor, kUntouched);
  }
}

// Away from the player there are no trails to colour.
TEST_F(VisibilityToggleTest, WorksWithoutThePlayer) {
  LoadScene(4, [] {});
  Ref<VisibilityToggle> toggle = Spawn<VisibilityToggle>("Props");
  toggle->objects = {GameObject::Create("Lamp"), GameObject::Create("Crate")};
  toggle->objects[0]->AddComponent<MeshRenderer>();
  toggle->indices = {0};

  toggle->SetVisible(true);

  EXPECT_TRUE(toggle->objects[0]->activeSelf());
  EXPECT_FALSE(toggle->objects[1]->activeSelf());
}

}  // namespace
}  // namespace vg::test
