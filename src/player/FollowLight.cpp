#include "player/FollowLight.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/render/Light.h"

namespace vg {

void FollowLight::Reflect(ClassBuilder<FollowLight>& c) {
  c.Field("cachedTransform", &FollowLight::cachedTransform);
  c.Field("childLight", &FollowLight::childLight);
  c.Field("targetHeight", &FollowLight::targetHeight);
  c.Field("armed", &FollowLight::armed);
  c.Field("startClip", &FollowLight::startClip);
}

}  // namespace vg
