#include "platform/render/Gizmos.h"

#include "platform/core/StaticState.h"

namespace vg {
namespace {

struct GizmoState {
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<GizmoDraw> draws;
};

GizmoState& State() { return StaticState<GizmoState>("Gizmos"); }

void Record(GizmoShape shape, const Vector3& from, const Vector3& to, float radius) {
  GizmoState& state = State();
  state.draws.push_back(GizmoDraw{shape, from, to, radius, state.color});
}

}  // namespace

Color Gizmos::color() { return State().color; }
void Gizmos::SetColor(const Color& color) { State().color = color; }
void Gizmos::DrawSphere(const Vector3& center, float radius) {
  Record(GizmoShape::Sphere, center, center, radius);
}
void Gizmos::DrawWireSphere(const Vector3& center, float radius) {
  Record(GizmoShape::WireSphere, center, center, radius);
}
void Gizmos::DrawLine(const Vector3& from, const Vector3& to) { Record(GizmoShape::Line, from, to, 0.0f); }

const std::vector<GizmoDraw>& Gizmos::draws() { return State().draws; }
// Keeps the storage: the list is refilled every frame.
void Gizmos::BeginFrame() { State().draws.clear(); }

}  // namespace vg
