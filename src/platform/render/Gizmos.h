#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace vg {

enum class GizmoShape { Sphere, WireSphere, Line };

// One editor marker drawn this frame, in world space.
struct GizmoDraw {
  GizmoShape shape = GizmoShape::Sphere;
  Vector3 from;  // a sphere's centre, a line's start
  Vector3 to;    // a line's end
  float radius = 0.0f;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

// Editor markers. Headless they are only recorded, in call order, and the list starts empty each frame.
class Gizmos {
 public:
  static Color color();
  static void SetColor(const Color& color);
  static void DrawSphere(const Vector3& center, float radius);
  static void DrawWireSphere(const Vector3& center, float radius);
  static void DrawLine(const Vector3& from, const Vector3& to);

  static const std::vector<GizmoDraw>& draws();
  static void BeginFrame();
};

}  // namespace vg
