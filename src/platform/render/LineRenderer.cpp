#include "platform/render/LineRenderer.h"

#include <fmt/format.h>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Debug.h"

namespace vg {

void LineRenderer::Reflect(ClassBuilder<LineRenderer>& c) {
  c.Inherit<RibbonRenderer>();
  c.Field("positions", &LineRenderer::m_positions);
  c.Field("useWorldSpace", &LineRenderer::m_useWorldSpace);
  c.Field("loop", &LineRenderer::m_loop);
}

void LineRenderer::SetPositionCount(int count) {
  if (count < 0 || count > kMaxPositions) {
    Debug::LogWarning(fmt::format("LineRenderer '{}': position count {} refused", name(), count), this);
    return;
  }
  m_positions.resize(static_cast<std::size_t>(count), Vector3::zero());
}

bool LineRenderer::IndexInside(int index, const char* operation) const {
  if (index >= 0 && index < positionCount()) return true;
  Debug::LogWarning(fmt::format("LineRenderer.{} '{}': index {} is outside the {} positions", operation,
                                name(), index, positionCount()),
                    this);
  return false;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return IndexInside(index, "GetPosition") ? m_positions[static_cast<std::size_t>(index)] : Vector3::zero();
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (IndexInside(index, "SetPosition")) m_positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  if (positions.size() > static_cast<std::size_t>(kMaxPositions)) {
    Debug::LogWarning(fmt::format("LineRenderer '{}': {} positions refused", name(), positions.size()), this);
    return;
  }
  m_positions.assign(positions.begin(), positions.end());
}

}  // namespace vg
