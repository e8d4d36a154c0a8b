#include "camera/rails/CameraRailEventList.h"

#include "platform/core/Core.h"

namespace vg {

void CameraRailEventList::Reflect(ClassBuilder<CameraRailEventList>& c) { c.Inherit<CameraRailPointList>(); }

void CameraRailEventList::Init(CameraRailPath& rail) { InitAs(kKindName, rail); }

void CameraRailEventList::CheckEvents(float /*percentage*/) {}

}  // namespace vg
