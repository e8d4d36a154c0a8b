#include "camera/rails/CameraRailFovList.h"

#include "platform/core/Core.h"

namespace vg {

void CameraRailFovList::Reflect(ClassBuilder<CameraRailFovList>& c) { c.Inherit<CameraRailPointList>(); }

void CameraRailFovList::Init(CameraRailPath& rail) { InitAs(kKindName, rail); }

float CameraRailFovList::GetValue(float /*percentage*/, bool orthographic) const {
  return orthographic ? kDefaultOrthographicSize : kDefaultFieldOfView;
}

}  // namespace vg
