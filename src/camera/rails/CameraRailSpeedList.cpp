#include "camera/rails/CameraRailSpeedList.h"

#include "platform/core/Core.h"

namespace vg {

void CameraRailSpeedList::Reflect(ClassBuilder<CameraRailSpeedList>& c) { c.Inherit<CameraRailPointList>(); }

void CameraRailSpeedList::Init(CameraRailPath& rail) { InitAs(kKindName, rail); }

float CameraRailSpeedList::GetSpeed(float /*percentage*/) const { return 0.0f; }

}  // namespace vg
