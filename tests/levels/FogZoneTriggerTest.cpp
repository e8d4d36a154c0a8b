#include "levels/FogZoneTrigger.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/core/AssetTable.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "services/GameTags.h"
#include "support/MathPrinters.h"
#include "support/services/AudioManagerFixture.h"

namespace vg::test {
namespace {

const Color kZoneColour{0.2f, 0.3f, 0.4f, 1.0f};
const Color kStartBackground{0.5f, 0.6f, 0.7f, 1.0f};

// A stage with the sound manager (two ambience clips), the main camera on a solid grey background,
// the fog as the scene set it up, and a fog zone.
class FogZoneTriggerTest : public AudioManagerTest {
 protected:
  void EnterScene(bool toSkybox, bool toBlack) {
    std::string error;
    ASSERT_TRUE(AssetTable::Parse(R"json({"assets": [{"path": "materials/SkyDay", "kind": "Material"},
      {"path": "materials/SkyDusk", "kind": "Material"}]})json",
                                  "assets.json", AssetTable::contentDirectory(), error))
        << error;
    rig = Enter(3, [&](AudioRig& audio) {
      audio.manager->ambienceClips = {Clip("Open"), Clip("Enclosed")};
      const Ref<GameObject> camera = GameObject::Create("Main Camera");
      camera->SetTag("MainCamera");
      mainCamera = camera->AddComponent<Camera>();
      zone = Spawn<BoxCollider>("FogZone")->gameObject().AddComponent<FogZoneTrigger>();
      zone->toSkybox = toSkybox;
      zone->toBlack = toBlack;
      zone->fogEndDistance = 42.0f;
      zone->fogColor = kZoneColour;
      const Ref<GameObject> player = GameObject::Create("Player");
      player->SetTag(std::string(kPlayerTag));
      playerCollider = player->AddComponent<CapsuleCollider>();
      crate = Spawn<BoxCollider>("Crate");
    });
    mainCamera->SetClearFlags(CameraClearFlags::SolidColor);
    mainCamera->SetBackgroundColor(kStartBackground);
    startSky = Resources::Load<Material>("materials/SkyDusk");
    RenderSettings::SetSkybox(startSky);
    RenderSettings::SetFogEndDistance(300.0f);
    rig.ambience->SetClip({});
  }
  std::string Ambience() const { return rig.ambience->clip() ? rig.ambience->clip()->name() : ""; }

  AudioRig rig;
  Ref<Camera> mainCamera;
  Ref<FogZoneTrigger> zone;
  Ref<CapsuleCollider> playerCollider;
  Ref<BoxCollider> crate;
  Ref<Material> startSky;
};

TEST_F(FogZoneTriggerTest, ThePlayerEnteringSetsTheFogAndBySwitchesTheBackgroundAndAmbience) {
  struct Case {
    const char* name;
    bool toSkybox = false, toBlack = false;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color background = kStartBackground;
    bool sky = false, noSky = false;  // the fixed sky material, or none; else the scene's stays
    std::string ambience = "";
  };
  const Case cases[] = {
      {.name = "neither switch: the fog only"},
      {.name = "to the sky", .toSkybox = true, .clearFlags = CameraClearFlags::Skybox, .sky = true,
       .ambience = "Open"},
      {.name = "to black", .toBlack = true, .background = Color(0, 0, 0, 1), .noSky = true,
       .ambience = "Enclosed"},
      {.name = "both: black is what remains",
       .toSkybox = true,
       .toBlack = true,
       .background = Color(0, 0, 0, 1),
       .noSky = true,
       .ambience = "Enclosed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterScene(c.toSkybox, c.toBlack);
    zone->OnTriggerEnter(*playerCollider);
    Frame();
    EXPECT_EQ(RenderSettings::fogEndDistance(), 42.0f);
    EXPECT_EQ(RenderSettings::fogColor(), kZoneColour);
    EXPECT_EQ(mainCamera->clearFlags(), c.clearFlags);
    EXPECT_EQ(mainCamera->backgroundColor(), c.background);
    if (c.sky) {
      ASSERT_TRUE(RenderSettings::skybox());
      EXPECT_EQ(AssetTable::PathOf(RenderSettings::skybox().get()), FogZoneTrigger::kSkyboxResource);
    } else if (c.noSky) {
      EXPECT_FALSE(RenderSettings::skybox());
    } else {
      EXPECT_EQ(RenderSettings::skybox(), startSky);
    }
    EXPECT_EQ(Ambience(), c.ambience);
  }
}

TEST_F(FogZoneTriggerTest, OthersEnteringAndThePlayerLeavingChangeNothing) {
  EnterScene(true, true);
  zone->OnTriggerEnter(*crate);
  zone->OnTriggerExit(*playerCollider);
  Frame();
  EXPECT_EQ(RenderSettings::fogEndDistance(), 300.0f);
  EXPECT_EQ(mainCamera->clearFlags(), CameraClearFlags::SolidColor);
  EXPECT_EQ(RenderSettings::skybox(), startSky);
  EXPECT_EQ(Ambience(), "");
}

}  // namespace
}  // namespace vg::test
