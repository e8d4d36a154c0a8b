#include "camera/rails/CameraRailFovList.h"

#include "platform/core/Core.h"

namespace vg {

void CameraRailFovList::Reflect(ClassBuilder<CameraRailFovList>& c) { c.Inherit<CameraRailPointList>(); }

void CameraRailFovList::Init(CameraRailPath& rail) {
  if (initialized) return;
  kindName = kKindName;
  CameraRailPointList::Init(rail);
}

float CameraRailFovList::GetValue(float /*percentage*/, bool orthographic) const {
  return orthographic ? kDefaultOrthographicSize : kDefaultFieldOfView;
}

}  // namespace vg
