#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class Material;
class Transform;

// Where the blade's two ends were at one sample.
struct TrailElement {
  Vector3 start;
  Vector3 end;

  Vector3 Midpoint() const { return (start + end) / 2.0f; }
};

// The ribbon behind a swung blade, between the blade's two end points. For now it is switched on and
// off and keeps the blade's samples; the ribbon mesh itself is not built yet.
class WeaponTrail : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<WeaponTrail>& c);

  // Settings.
  bool useMeshObject = false;
  std::optional<std::string> sortingLayerName;
  int sortingOrder = 0;
  Ref<Transform> startPoint;
  Ref<Transform> endPoint;
  int maxElements = 14;
  int crossSectionCount = 60;
  float samplesPerSecond = 60.0f;
  Color trailColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
  Ref<Material> trailMaterial;

  // Entry 0 is the live head, then the samples from newest to oldest.
  std::vector<TrailElement> elements;
  bool active = false;

  // Shows a fresh trail collapsed onto the blade; nothing while the trail is already shown.
  void Activate();
  // Hides the trail at once, with no fade.
  void Deactivate();
};

}  // namespace vg
