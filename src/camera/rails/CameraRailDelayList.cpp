#include "camera/rails/CameraRailDelayList.h"

#include "platform/core/Core.h"

namespace vg {

void CameraRailDelayList::Reflect(ClassBuilder<CameraRailDelayList>& c) { c.Inherit<CameraRailPointList>(); }

void CameraRailDelayList::Init(CameraRailPath& rail) { InitAs(kKindName, rail); }

float CameraRailDelayList::GetSpeedFactor(float /*percentage*/) const { return 1.0f; }

bool CameraRailDelayList::CheckDelays(float /*percentage*/) { return false; }

}  // namespace vg
