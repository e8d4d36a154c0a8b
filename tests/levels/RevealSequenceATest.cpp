#include "levels/RevealSequenceA.h"

#include <gtest/gtest.h>

#include "enemies/RevealTargetState.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "services/HudMenuManager.h"
#include "services/ScreenFadeOverlay.h"
#include "services/SoundSet.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

constexpr Vector3 kPlayerAt{10.0f, 1.0f, 0.0f};

// The player, the main camera with its fade overlay, the creature (animator, sounds, a collider and a
// renderer) and the object it hides (a collider and its reveal state).
class RevealSequenceATest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    PlayerRigOptions options;
    options.position = kPlayerAt;
    rig = Enter(options, [&](PlayerRig&) {
      const Ref<GameObject> cameraObject = GameObject::Create("Main Camera");
      cameraObject->SetTag("MainCamera");
      cameraObject->AddComponent<Camera>();
      fade = cameraObject->AddComponent<ScreenFadeOverlay>();
      reveal = Spawn<RevealSequenceA>("Reveal");
      reveal->creature = GameObject::Create("Creature");
      PlayerRig::AddStateAnimator(reveal->creature);
      reveal->creature->AddComponent<SoundSet>();
      creatureCollider = reveal->creature->AddComponent<BoxCollider>();
      creatureRenderer = reveal->creature->AddComponent<MeshRenderer>();
      reveal->materials = {Object::New<Material>(), Object::New<Material>()};
      creatureRenderer->SetMaterial(reveal->materials[0]);
      reveal->hiddenObject = GameObject::Create("Hidden");
      hiddenCollider = reveal->hiddenObject->AddComponent<BoxCollider>();
      ready = reveal->hiddenObject->AddComponent<RevealTargetState>();
    });
  }
  Vector3 HiddenAt() const { return reveal->hiddenObject->transform().position(); }

  PlayerRig rig;
  Ref<ScreenFadeOverlay> fade;
  Ref<RevealSequenceA> reveal;
  Ref<BoxCollider> creatureCollider, hiddenCollider;
  Ref<MeshRenderer> creatureRenderer;
  Ref<RevealTargetState> ready;
};

TEST_F(RevealSequenceATest, StartHidesTheObjectOutOfThePlayersWay) {
  EXPECT_FALSE(reveal->hiddenObject->activeSelf());
  EXPECT_TRUE(Physics::GetIgnoreCollision(rig.capsule, hiddenCollider));
}

TEST_F(RevealSequenceATest, TheCreatureFadesAwayAndLeavesTheObjectReady) {
  flow->controlEnabled = false;
  reveal->StartCoroutine(RevealSequenceA::kFadeAwayRoutine);
  EXPECT_TRUE(flow->controlEnabled);
  EXPECT_FALSE(creatureCollider->enabled());
  EXPECT_EQ(rig.State(), 0) << "the player's animator is not the creature's";
  Seconds(0.5f);
  EXPECT_FALSE(ready->ready);
  EXPECT_LT(creatureRenderer->material()->color().a, 1.0f);
  Seconds(0.5f);
  EXPECT_TRUE(ready->ready);
  EXPECT_EQ(reveal->creature->transform().position(), Vector3(330.0f, -24.0f, 0.0f));
  EXPECT_EQ(creatureRenderer->sharedMaterial(), reveal->materials[0]);
}

// The object rises to 2 behind where the player stood when the rise began, however the player moves.
TEST_F(RevealSequenceATest, TheRiseEndsBehindWhereThePlayerStoodAtItsStart) {
  struct Case {
    const char* name;
    Vector3 playerMovesTo;
  };
  const Case cases[] = {
      {.name = "the player stays", .playerMovesTo = kPlayerAt},
      {.name = "the player walks on", .playerMovesTo = {14.0f, 1.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig.player->transform().SetPosition(kPlayerAt);
    reveal->hiddenObject->SetActive(false);
    reveal->StartCoroutine(RevealSequenceA::kRiseRoutine);
    EXPECT_TRUE(reveal->hiddenObject->activeSelf());
    EXPECT_EQ(HiddenAt(), kPlayerAt);
    rig.player->transform().SetPosition(c.playerMovesTo);
    Frame(kStep);
    EXPECT_GT(HiddenAt().z, kPlayerAt.z) << "on its way";
    EXPECT_LT(HiddenAt().z, kPlayerAt.z + 2.0f);
    Frames(63, kStep);
    EXPECT_EQ(HiddenAt(), kPlayerAt + Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(HiddenAt().z, kPlayerAt.z + 2.0f) << "exactly";
    EXPECT_EQ(rig.hud->hud->currentSubtitleKey, RevealSequenceA::kSubtitleKey);
  }
}

// The three are placed in the frame the white starts to clear, not before.
TEST_F(RevealSequenceATest, TheFlashPlacesEveryoneAsTheFadeTurnsBack) {
  reveal->stepFlagA = reveal->stepFlagB = true;
  reveal->StartCoroutine(RevealSequenceA::kFlashRoutine);
  EXPECT_FALSE(reveal->stepFlagA);
  EXPECT_FALSE(reveal->stepFlagB);
  EXPECT_EQ(fade->targetColor, Color::white());
  Frames(63, kStep);
  EXPECT_EQ(fade->targetColor, Color::white());
  EXPECT_EQ(rig.player->transform().position(), kPlayerAt);
  Frame(kStep);
  EXPECT_EQ(fade->targetColor, Color::clear());
  EXPECT_EQ(rig.player->transform().position(), Vector3(192.0f, -50.0f, 0.0f));
  EXPECT_EQ(HiddenAt(), Vector3(192.0f, -49.9f, 2.0f));
  EXPECT_EQ(reveal->creature->transform().position(), Vector3(194.0f, -50.0f, 0.0f));
  EXPECT_EQ(rig.hud->hud->currentSubtitleKey, RevealSequenceA::kSubtitleKey);
}

}  // namespace
}  // namespace vg::test
