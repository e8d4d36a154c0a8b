#include "levels/FogRiseZone.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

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

// The levers and the travel come with the levels' fog.
void FogRiseZone::OnObjectHit(GameObject& /*hit*/) {}
Coroutine FogRiseZone::PullLever(Ref<GameObject> /*lever*/) { co_return; }
void FogRiseZone::SetFog(bool /*on*/) {}

}  // namespace vg
