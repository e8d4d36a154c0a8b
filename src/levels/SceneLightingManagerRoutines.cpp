// The scene lighting's three light routines, on one shared timing.
#include <functional>

#include "bosses/Boss.h"
#include "levels/SceneLightingManager.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "services/GameScenes.h"

namespace vg {

namespace {

constexpr Color kTransitionBackground{0.30980393f, 0.15294118f, 0.15294118f, 1.0f};
constexpr float kRedIntensity = 1.0f;
constexpr float kNightRedOffIntensity = 0.5f;  // scene 8 at night, once the red light goes
constexpr float kRestoredFarClip = 1000.0f;
constexpr int kLightsReactingBoss = 5;
constexpr int kLightsRestored = 1;  // what the boss is told

}  // namespace

Coroutine SceneLightingManager::BlendOverOneSecond(std::function<void()> begin,
                                                   std::function<void(float)> blend,
                                                   std::function<void()> end) {
  if (begin) begin();
  for (float t = 0.0f; t < 1.0f; t += Time::deltaTime()) {
    blend(t);
    co_await NextFrame{};
  }
  end();
}

Coroutine SceneLightingManager::FadeLight(bool fadeOut) {
  return BlendOverOneSecond(
      {},
      [this, fadeOut](float t) {
        if (!sceneLight) return;
        sceneLight->SetIntensity(fadeOut ? Mathf::Lerp(baseIntensity, 0.0f, t)
                                         : Mathf::Lerp(0.0f, baseIntensity, t));
      },
      [this, fadeOut] {
        if (sceneLight) sceneLight->SetIntensity(fadeOut ? 0.0f : baseIntensity);
      });
}

float SceneLightingManager::RedLightOffIntensity() const {
  if (darkness) return 0.0f;
  if (daylight || SceneManager::GetActiveScene().buildIndex != GameScenes::kIceStage) return baseIntensity;
  return kNightRedOffIntensity;
}

// Off, the colour only moves back from red while it is still exactly red: a light some other writer
// has tinted meanwhile is left alone. Off with no red light on has nothing to take back and changes
// nothing, so the switch registry, which puts the player's light away as it brightens the sun, keeps
// its sun and camera. With the red light on, the off blend runs to the recorded intensity, which the
// registry raises to its own first.
Coroutine SceneLightingManager::RedLightTransition(bool on) {
  // A scene without a main camera (a cutscene may switch it off) keeps the light's part only.
  if (on) {
    return BlendOverOneSecond(
        [this] {
          m_redLightOn = true;
          const Ref<Camera> camera = Camera::main();
          if (!camera) return;
          camera->SetFarClipPlane(static_cast<float>(transitionFarClip));
          savedClearMode = camera->clearFlags() != CameraClearFlags::SolidColor ? 1 : 0;
          camera->SetClearFlags(CameraClearFlags::SolidColor);
          camera->SetBackgroundColor(kTransitionBackground);
        },
        [this](float t) {
          if (!sceneLight) return;
          sceneLight->SetIntensity(Mathf::Lerp(sceneLight->intensity(), kRedIntensity, t));
          sceneLight->SetColor(Color::Lerp(sceneLight->color(), Color::red(), t));
        },
        [this] {
          if (!sceneLight) return;
          sceneLight->SetIntensity(kRedIntensity);
          sceneLight->SetColor(Color::red());
        });
  }
  return BlendOverOneSecond(
      {},
      [this](float t) {
        if (!m_redLightOn || !sceneLight) return;
        sceneLight->SetIntensity(Mathf::Lerp(sceneLight->intensity(), RedLightOffIntensity(), t));
        if (sceneLight->color() == Color::red())
          sceneLight->SetColor(Color::Lerp(Color::red(), baseLightColor, t));
      },
      [this] {
        if (!m_redLightOn) return;
        m_redLightOn = false;
        if (sceneLight) {
          sceneLight->SetIntensity(RedLightOffIntensity());
          sceneLight->SetColor(baseLightColor);
        }
        const Ref<Camera> camera = Camera::main();
        if (!camera) return;
        camera->SetFarClipPlane(kRestoredFarClip);
        if (savedClearMode == 1) {
          camera->SetClearFlags(CameraClearFlags::Skybox);
        } else {
          camera->SetBackgroundColor(savedBackground);
        }
      });
}

Coroutine SceneLightingManager::RestoreLight() {
  return BlendOverOneSecond(
      {},
      [this](float t) {
        if (!sceneLight) return;
        sceneLight->SetIntensity(Mathf::Lerp(sceneLight->intensity(), baseIntensity, t));
        sceneLight->SetColor(Color::Lerp(sceneLight->color(), baseLightColor, t));
      },
      [this] {
        if (sceneLight) {
          sceneLight->SetIntensity(baseIntensity);
          sceneLight->SetColor(baseLightColor);
        }
        const Ref<Boss> boss = Boss::instance;
        if (boss && boss->kind == kLightsReactingBoss) {
          boss->StartCoroutine(Boss::kLightsRestoredRoutine, Value(kLightsRestored));
        }
        RunTrace::Note("lighting", "the main light is restored");
      });
}

}  // namespace vg
