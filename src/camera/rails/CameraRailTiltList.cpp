#include "camera/rails/CameraRailTiltList.h"

#include "platform/core/Core.h"

namespace vg {

void CameraRailTiltList::Reflect(ClassBuilder<CameraRailTiltList>& c) { c.Inherit<CameraRailPointList>(); }

void CameraRailTiltList::Init(CameraRailPath& rail) { InitAs(kKindName, rail); }

float CameraRailTiltList::GetTilt(float /*percentage*/) const { return 0.0f; }

}  // namespace vg
