#include "platform/render/ReflectionProbe.h"

namespace vg {

void ReflectionProbe::Reflect(ClassBuilder<ReflectionProbe>& c) {
  c.Field("mode", &ReflectionProbe::m_mode);
  c.Field("refreshMode", &ReflectionProbe::m_refreshMode);
  c.Field("size", &ReflectionProbe::m_size);
  c.Field("center", &ReflectionProbe::m_center);
  c.Field("intensity", &ReflectionProbe::m_intensity);
  c.Field("resolution", &ReflectionProbe::m_resolution);
}

int ReflectionProbe::RenderProbe() {
  if (!isActiveAndEnabled()) return 0;
  return ++m_renderCount;
}

}  // namespace vg
