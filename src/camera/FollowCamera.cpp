#include "camera/FollowCamera.h"

namespace vg {

void FollowCamera::Reflect(ClassBuilder<FollowCamera>& c) {
  c.Field("distance", &FollowCamera::distance);
  c.StaticReset([] { instance = {}; });
}

void FollowCamera::Awake() { instance = Ref<FollowCamera>(this); }

}  // namespace vg
