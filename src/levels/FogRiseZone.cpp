#include "levels/FogRiseZone.h"

#include <algorithm>

#include <fmt/format.h>

#include "levels/LeverSwing.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/render/RenderSettings.h"
#include "player/PlayerAnimation.h"
#include "services/AudioManager.h"

namespace vg {

void FogRiseZone::Reflect(ClassBuilder<FogRiseZone>& c) {
  c.Field("plane", &FogRiseZone::plane);
  c.Field("moving", &FogRiseZone::moving);
  c.Field("mode", &FogRiseZone::mode);
  c.Field("target", &FogRiseZone::target);
  c.Field("extraObject", &FogRiseZone::extraObject);
  c.Field("hitA", &FogRiseZone::hitA);
  c.Field("hitB", &FogRiseZone::hitB);
  c.Field("hitC", &FogRiseZone::hitC);
  c.Field("loopClip", &FogRiseZone::loopClip);
  c.Field("colliders", &FogRiseZone::colliders);
  RegisterInstance(c);
}

void FogRiseZone::Awake() { BecomeInstance(); }

void FogRiseZone::OnObjectHit(GameObject& hit) {
  struct Lever {
    std::string_view name;
    float height;  // where it sends the plane
    int mode;
    bool FogRiseZone::*used;  // set for the lever used last only
  };
  static constexpr Lever kLevers[] = {{kLeverA, 28.0f, kRise, &FogRiseZone::hitA},
                                      {kLeverB, 0.0f, kSink, &FogRiseZone::hitB},
                                      {kLeverC, 40.0f, kRise, &FogRiseZone::hitC}};
  const std::string& name = hit.name();
  const Lever* lever = std::ranges::find(kLevers, name, &Lever::name);
  // Whatever else the projectile strikes is no lever.
  if (lever == std::ranges::end(kLevers)) return;
  if (!(this->*lever->used)) {
    target = Vector3(0.0f, lever->height, 0.0f);
    mode = lever->mode;
    for (const Lever& l : kLevers) this->*l.used = &l == lever;
  }
  RunTrace::Note("fog", fmt::format("{} pulled: the plane goes to {}", name, target.y));
  SetCollidersEnabled(false);
  StartCoroutine(PullLever(Ref<GameObject>(&hit)));
}

Coroutine FogRiseZone::PullLever(Ref<GameObject> lever) {
  co_await m_leverSwing.Swing(LeverSwing::HandleOf(lever->transform()));
  moving = true;
  AudioManager::instance->SetLoop(true, loopClip);
  RunTrace::Note("fog", fmt::format("the plane moves from {} toward {}", plane->position().y, target.y));
}

void FogRiseZone::Update() {
  if (!moving) return;
  const float y = plane->position().y;
  if (mode == kRise) {
    if (y < target.y) {
      plane->Translate(Vector3::up() * (kSpeed * Time::deltaTime()), Space::Self);
    } else {
      Arrive();
    }
  } else if (mode == kSink) {
    if (y > target.y) {
      if (!PlayerAnimation::instance->isDead) {
        plane->Translate(Vector3::up() * (kSpeed * Time::deltaTime()) * -1.0f, Space::Self);
      } else {
        AudioManager::instance->SetLoop(false, loopClip);
        moving = false;
        RunTrace::Note("fog", fmt::format("the plane stops at {}: the player is down", y));
      }
    } else {
      Arrive();
    }
  }
}

void FogRiseZone::Arrive() {
  plane->SetPosition(target);
  AudioManager::instance->SetLoop(false, loopClip);
  SetCollidersEnabled(true);
  moving = false;
  RunTrace::Note("fog", fmt::format("the plane arrives at {}", target.y));
}

void FogRiseZone::SetCollidersEnabled(bool enabled) {
  for (const Ref<Collider>& collider : colliders) collider->SetEnabled(enabled);
}

void FogRiseZone::SetFog(bool on) {
  if (on) {
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(-20.0f);
    RenderSettings::SetFogEndDistance(10.0f);
    RenderSettings::SetFogColor(Color(1.0f, 174.0f / 255.0f, 0.0f, 1.0f));
  }
  RenderSettings::SetFog(on);
}

}  // namespace vg
