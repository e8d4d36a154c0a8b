#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/SceneLightingManager.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "services/PersistentSession.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"
#include "support/services/GameFlowFixture.h"

namespace vg::test {

// How a lit scene starts.
struct LightingOptions {
  std::optional<int> entryType{};  // the session's entry type; none: a scene started without a session
  int room = 0;                    // the room the player enters at
  std::optional<int> quality{};    // the saved graphics quality; none: never saved
  bool weatherPlaying = true;      // the weather particles as the scene has them
  std::optional<int> bossKind{};
  std::function<void()> extra{};  // more objects of the scene
};

// A gameplay level (GameFlowFixture.h) with the scene lighting: its sun, weather and follow particles,
// one renderer under each room's root, and fog, ambient light and a solid camera background as the
// scene was built, so that what the lighting changes shows against them.
class LightingTest : public GameFlowTest {
 public:
  static constexpr Color kBuiltFog{0.1f, 0.2f, 0.3f, 1.0f};
  static constexpr float kBuiltDensity = 0.5f;
  static constexpr float kBuiltFogEnd = 300.0f;
  static constexpr Color kBuiltAmbient{0.2f, 0.1f, 0.05f, 1.0f};
  static constexpr Color kBuiltBackground{0.5f, 0.25f, 0.125f, 1.0f};
  static constexpr float kSunIntensity = 0.75f;
  static constexpr Color kSunColor{1.0f, 0.5f, 0.25f, 1.0f};

 protected:
  struct Lit {
    Ref<SceneLightingManager> manager;
    Ref<Light> sun;
    Ref<ParticleSystem> weather;
    Ref<ParticleSystem> follow;
    Ref<Camera> camera;
    std::vector<Ref<Renderer>> roomRenderers;  // one under each room's root
  };

  // Loads `scene` lit and runs its first frame.
  void LoadLit(int scene, const LightingOptions& options = {}) {
    EndSession();
    if (options.quality) {
      PlayerPrefs::SetInt(PreferenceKeys::kQuality, *options.quality);
    } else {
      PlayerPrefs::DeleteKey(PreferenceKeys::kQuality);
    }
    if (options.entryType) Session(kElsewhere, *options.entryType, options.room);
    Load(scene, {.sceneRoom = options.room, .bossKind = options.bossKind, .extra = [this, options] {
                   BuildLighting(options);
                   if (options.extra) options.extra();
                 }});
  }

  // Runs the frames of `seconds` at 64 frames a second.
  void Run(float seconds) { Frames(static_cast<int>(seconds * 64.0f + 0.5f), kFrame); }

  Lit lit;

 private:
  // The session's target: another scene, so that this one keeps its rooms and player as built.
  static constexpr int kElsewhere = 5;

  void BuildLighting(const LightingOptions& options) {
    lit = Lit{};
    RenderSettings::SetFog(false);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor(kBuiltFog);
    RenderSettings::SetFogDensity(kBuiltDensity);
    RenderSettings::SetFogEndDistance(kBuiltFogEnd);
    RenderSettings::SetAmbientMode(AmbientMode::Skybox);
    RenderSettings::SetAmbientLight(kBuiltAmbient);
    lit.camera = level.camera->gameObject().GetComponent<Camera>();
    lit.camera->SetClearFlags(CameraClearFlags::SolidColor);
    lit.camera->SetBackgroundColor(kBuiltBackground);

    lit.manager = GameObject::Create("Lighting")->AddComponent<SceneLightingManager>();
    lit.sun = GameObject::Create("Sun")->AddComponent<Light>();
    lit.sun->SetIntensity(kSunIntensity);
    lit.sun->SetColor(kSunColor);
    lit.manager->sceneLight = lit.sun;
    lit.weather = GameObject::Create("Weather")->AddComponent<ParticleSystem>();
    if (options.weatherPlaying) {
      lit.weather->Play();
    } else {
      lit.weather->Stop();
    }
    lit.manager->weatherParticles = lit.weather;
    lit.follow = GameObject::Create("Follow")->AddComponent<ParticleSystem>();
    lit.follow->main().SetPrewarm(true);
    lit.manager->followParticles = lit.follow;
    for (const Ref<LevelRoom>& room : level.rooms) {
      Ref<GameObject> mesh = GameObject::Create("Mesh");
      mesh->transform().SetParent(&room->root->transform(), false);
      lit.roomRenderers.push_back(Ref<Renderer>(mesh->AddComponent<MeshRenderer>()));
    }
  }
};

}  // namespace vg::test
