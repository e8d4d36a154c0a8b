#pragma once

#include "platform/render/RibbonRenderer.h"

namespace vg {

// A ribbon behind a moving object. Headless it keeps its settings and counts clears.
class TrailRenderer final : public RibbonRenderer {
 public:
  static void Reflect(ClassBuilder<TrailRenderer>& c);

  float time() const { return m_time; }
  void SetTime(float seconds) { m_time = seconds; }
  float minVertexDistance() const { return m_minVertexDistance; }
  void SetMinVertexDistance(float distance) { m_minVertexDistance = distance; }
  bool emitting() const { return m_emitting; }
  void SetEmitting(bool emitting) { m_emitting = emitting; }
  bool autodestruct() const { return m_autodestruct; }
  void SetAutodestruct(bool destruct) { m_autodestruct = destruct; }
  // Removes the trail drawn so far.
  void Clear() { ++m_clearCount; }
  int clearCount() const { return m_clearCount; }

 private:
  float m_time = 5.0f;
  float m_minVertexDistance = 0.1f;
  bool m_emitting = true;
  bool m_autodestruct = false;
  int m_clearCount = 0;
};

}  // namespace vg
