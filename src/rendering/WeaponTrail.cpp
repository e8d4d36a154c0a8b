#include "rendering/WeaponTrail.h"

#include "platform/core/Core.h"
#include "platform/render/Material.h"

namespace vg {

void WeaponTrail::Reflect(ClassBuilder<WeaponTrail>& c) {
  c.Field("useMeshObject", &WeaponTrail::useMeshObject);
  c.Field("sortingLayerName", &WeaponTrail::sortingLayerName);
  c.Field("sortingOrder", &WeaponTrail::sortingOrder);
  c.Field("startPoint", &WeaponTrail::startPoint);
  c.Field("endPoint", &WeaponTrail::endPoint);
  c.Field("maxElements", &WeaponTrail::maxElements);
  c.Field("crossSectionCount", &WeaponTrail::crossSectionCount);
  c.Field("samplesPerSecond", &WeaponTrail::samplesPerSecond);
  c.Field("trailColor", &WeaponTrail::trailColor);
  c.Field("trailMaterial", &WeaponTrail::trailMaterial);
  c.Field("active", &WeaponTrail::active);
}

void WeaponTrail::Activate() {
  if (active) return;
  // The ribbon collapses onto the blade where it is now; samples build it up again behind it.
  const TrailElement blade{startPoint->position(), endPoint->position()};
  if (elements.empty()) elements.emplace_back();
  for (TrailElement& element : elements) element = blade;
  active = true;
  gameObject().SetActive(true);
}

void WeaponTrail::Deactivate() {
  active = false;
  gameObject().SetActive(false);
}

}  // namespace vg
