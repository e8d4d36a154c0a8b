#include "levels/FogRiseZone.h"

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
  const std::string& name = hit.name();
  // Whatever else the projectile strikes is no lever.
  if (name != kLeverA && name != kLeverB && name != kLeverC) return;
  if (name == kLeverA && !hitA) {
    target = Vector3(0.0f, kLeverAHeight, 0.0f);
    mode = kRise;
    hitA = true;
    hitB = hitC = false;
  } else if (name == kLeverB && !hitB) {
    target = Vector3(0.0f, kLeverBHeight, 0.0f);
    mode = kSink;
    hitB = true;
    hitA = hitC = false;
  } else if (name == kLeverC && !hitC) {
    target = Vector3(0.0f, kLeverCHeight, 0.0f);
    mode = kRise;
    hitC = true;
    hitA = hitB = false;
  }
  RunTrace::Note("fog", fmt::format("{} pulled: the plane goes to {}", name, target.y));
  SetCollidersEnabled(false);
  StartCoroutine(PullLever(Ref<GameObject>(&hit)));
}

Coroutine FogRiseZone::PullLever(Ref<GameObject> lever) {
  co_await LeverSwing::Swing(LeverSwing::HandleOf(lever->transform()));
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
