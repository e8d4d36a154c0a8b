#include "camera/rails/CameraRailPointList.h"

#include "camera/rails/CameraRailPath.h"
#include "camera/rails/CameraRailPoint.h"
#include "platform/core/Core.h"

namespace vg {

void CameraRailPointList::Reflect(ClassBuilder<CameraRailPointList>& c) {
  c.Field("points", &CameraRailPointList::points);
  c.Field("path", &CameraRailPointList::path);
  c.Field("kindName", &CameraRailPointList::kindName);
  c.Field("initialized", &CameraRailPointList::initialized);
}

void CameraRailPointList::Awake() { SetHideFlags(HideFlags::HideInInspector); }

void CameraRailPointList::Init(CameraRailPath& rail) {
  if (initialized) return;
  SetHideFlags(HideFlags::HideInInspector);
  path = Ref<CameraRailPath>(&rail);
  initialized = true;
}

void CameraRailPointList::InitAs(std::string_view kind, CameraRailPath& rail) {
  if (initialized) return;
  kindName = kind;
  CameraRailPointList::Init(rail);
}

void CameraRailPointList::Deinit() { initialized = false; }

bool CameraRailPointList::looped() const { return path && path->loop(); }

int CameraRailPointList::LoopedCount() const {
  if (points.empty()) return 0;
  return Count() + (looped() ? 1 : 0);
}

Ref<CameraRailPoint> CameraRailPointList::GetPoint(int index) const {
  const int n = Count();
  if (looped() && n > 0 && index >= n) index %= n;
  if (index < 0) {
    Debug::LogError("CameraRailPointList.GetPoint: an index below 0 has no key", this);
    return {};
  }
  if (index >= n) {
    Debug::LogError("CameraRailPointList.GetPoint: the index is past the last key", this);
    return {};
  }
  return points[static_cast<std::size_t>(index)];
}

Ref<CameraRailPoint> CameraRailPointList::GetPointWrapped(int index) const {
  const int n = Count();
  if (n == 0) return {};
  if (!looped()) return points[static_cast<std::size_t>(Mathf::Clamp(index, 0, n - 1))];
  if (index >= n) index -= n;
  if (index < 0) index += n;
  return GetPoint(index);
}

}  // namespace vg
