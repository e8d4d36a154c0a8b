#include "player/FollowLight.h"

#include "levels/StageTransition.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "player/PlayerController.h"
#include "player/PlayerOutfit.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"

namespace vg {

void FollowLight::Reflect(ClassBuilder<FollowLight>& c) {
  c.Field("cachedTransform", &FollowLight::cachedTransform);
  c.Field("childLight", &FollowLight::childLight);
  c.Field("targetHeight", &FollowLight::targetHeight);
  c.Field("armed", &FollowLight::armed);
  c.Field("startClip", &FollowLight::startClip);
  c.Method("Init", &FollowLight::Init);
}

void FollowLight::Init() {
  cachedTransform = Ref<Transform>(&transform());
  targetHeight = cachedTransform->position().y - kDescent;
  childLight = GetComponentInChildren<Light>();
  if (childLight) childLight->transform().SetParent({});
  AudioManager::instance->PlaySfx(startClip);
}

bool FollowLight::IsAboveTarget() const { return cachedTransform && cachedTransform->position().y >= targetHeight; }

void FollowLight::Update() {
  // Nothing is cached before Init: the sequence has not reached it yet.
  if (!cachedTransform || !GameFlowManager::instance->controlEnabled) return;
  Transform& own = *cachedTransform;
  if (IsAboveTarget()) {
    own.Translate(Vector3(0.0f, -kSinkSpeed * Time::deltaTime(), 0.0f), Space::World);
    Transform& light = childLight->transform();
    light.SetPosition(Vector3(light.position().x, own.position().y, light.position().z));
    return;
  }
  if (!armed) return;
  GameObject::FindWithTag(kEndCameraTag)->GetComponent<Camera>()->SetEnabled(true);
  StageTransition& stage = *StageTransition::instance;
  stage.swapBehaviour->SetEnabled(false);
  Transform& light = childLight->transform();
  light.SetParent(cachedTransform);
  light.SetLocalPosition(Vector3(0.0f, 0.0f, -1.5f));
  childLight->SetRange(kEndLightRange);
  childLight->SetIntensity(kEndLightIntensity);
  light.SetParent({});
  own.SetPosition(PlayerController::instance->cachedTransform->position() + Vector3(-0.25f, 2.0f, 0.0f));
  PlayerOutfit::instance->SetVisible(true);
  stage.StartCoroutine(StageTransition::kPresentPoseRoutine);
  armed = false;
}

}  // namespace vg
