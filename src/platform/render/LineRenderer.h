#pragma once

#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/RibbonRenderer.h"

namespace vg {

// A polyline through its positions with a width and colour from start to end.
class LineRenderer final : public RibbonRenderer {
 public:
  static constexpr int kMaxPositions = 1 << 20;

  static void Reflect(ClassBuilder<LineRenderer>& c);

  int positionCount() const { return static_cast<int>(m_positions.size()); }
  // New positions are zero; a count outside [0, kMaxPositions] is refused with a warning.
  void SetPositionCount(int count);
  // An index outside [0, positionCount) reads zero / writes nothing, with a warning.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, const Vector3& position);
  // Takes the list as the positions (the count follows it).
  void SetPositions(std::span<const Vector3> positions);
  const std::vector<Vector3>& positions() const { return m_positions; }

  bool useWorldSpace() const { return m_useWorldSpace; }
  void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }
  bool loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }

 private:
  bool IndexInside(int index, const char* operation) const;

  std::vector<Vector3> m_positions{Vector3::zero(), Vector3(0.0f, 0.0f, 1.0f)};
  bool m_useWorldSpace = true;
  bool m_loop = false;
};

}  // namespace vg
