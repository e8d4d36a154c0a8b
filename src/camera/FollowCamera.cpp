#include "camera/FollowCamera.h"

#include "platform/core/Core.h"

namespace vg {

void FollowCamera::Reflect(ClassBuilder<FollowCamera>& c) {
  c.Field("followEnabled", &FollowCamera::followEnabled);
  c.Field("distance", &FollowCamera::distance);
  RegisterInstance(c);
}

void FollowCamera::Awake() { BecomeInstance(); }

}  // namespace vg
