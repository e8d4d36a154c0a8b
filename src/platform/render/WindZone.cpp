#include "platform/render/WindZone.h"

namespace vg {

void WindZone::Reflect(ClassBuilder<WindZone>& c) {
  c.Field("mode", &WindZone::m_mode);
  c.Field("radius", &WindZone::m_radius);
  c.Field("windMain", &WindZone::m_windMain);
  c.Field("windTurbulence", &WindZone::m_windTurbulence);
  c.Field("windPulseMagnitude", &WindZone::m_windPulseMagnitude);
  c.Field("windPulseFrequency", &WindZone::m_windPulseFrequency);
}

}  // namespace vg
