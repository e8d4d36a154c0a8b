#pragma once

#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;

// A point of the cell-noise texture: where it is, how much it weighs, and what its cell gathers.
struct PoseRecord {
  static void Reflect(ClassBuilder<PoseRecord>& c);

  PoseRecord() = default;
  PoseRecord(const Vector3& position, float weight, float value, int count)
      : position(position), weight(weight), value(value), count(count) {}

  Vector3 position = Vector3::zero();
  float weight = 0.0f;
  float value = 0.0f;
  int count = 0;
};

}  // namespace vg
